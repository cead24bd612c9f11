#!/usr/bin/env bash
# Story tests benchmarks: 1,000 recorded plays of 50 inputs on a 10,000-paragraph story
# (scrivano --test, and the stages in-process), and 10,000 random plays of the sample
# (scrivano --random-play).
#
#   bench/story_tests/run.sh BUILD_DIR [WORK_DIR]
#
# RUNS (default 10, for hyperfine) changes the runs; BUILD=0 uses the programs already built.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-story-tests}
runs=${RUNS:-10}
examples=$(cd "$(dirname "$0")/../../examples" && pwd)

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target scrivano gen_story story_tests_bench >/dev/null
scrivano=$build/editor/scrivano
bench=$build/bench/story_tests/story_tests_bench

mkdir -p "$work"
cd "$work"
"$build/bench/gen_story" 10000 1 big.adv
cp "$examples/lighthouse.adv" .
echo "Story: $(stat -c %s big.adv) bytes, 10000 paragraphs; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"

# Makes big.tests, then times its reading and playing, and random plays of the sample.
"$bench" big.adv 1000 50 big.tests 10000
"$bench" lighthouse.adv 10 20 lighthouse.tests 10000 | tail -1 | sed 's/^/sample: /'
echo "big.tests: $(stat -c %s big.tests) bytes"

hyperfine --warmup 2 --runs "$runs" --style basic \
  "$scrivano --test big.adv" \
  "$scrivano --random-play 10000 lighthouse.adv --seed 1"
