#!/usr/bin/env bash
# Runs a fuzz target (or all of them at once) for a number of seconds on top of its corpus.
#   scripts/fuzz.sh TARGET|all SECONDS [--merge]
# Targets: story_play saved_game input_field text_codec include_file working_file story_check
# compiled_play twee_story story_spelling story_tests.
# The targets are built by clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-fuzz. New inputs are collected in
# build-fuzz/found/TARGET; --merge adds those that reach new code to fuzz/corpus/TARGET.
# A failing input is written to build-fuzz/crashes/TARGET/: keep it in fuzz/corpus/TARGET
# as a regression case once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
all_targets=(story_play saved_game input_field text_codec include_file working_file story_check compiled_play twee_story story_spelling story_tests)
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS [--merge]" >&2
  exit 2
fi
which="$1"
seconds="$2"
merge="${3:-}"
if [ "$which" = all ]; then
  targets=("${all_targets[@]}")
else
  targets=("$which")
fi

source scripts/sanitizer_env.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DKIT_SANITIZE=ON -DKIT_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_all >/dev/null

export QT_QPA_PLATFORM=offscreen
pids=()
for t in "${targets[@]}"; do
  program="build-fuzz/fuzz/fuzz_$t"
  if [ ! -x "$program" ]; then
    echo "no fuzz target $t" >&2
    exit 2
  fi
  mkdir -p "build-fuzz/found/$t" "build-fuzz/crashes/$t"
  # Absolute paths: the targets work in a scratch directory of their own.
  "$program" "$PWD/build-fuzz/found/$t" "$PWD/fuzz/corpus/$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$PWD/build-fuzz/crashes/$t/" \
    >"build-fuzz/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
passes=0
failures=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" | grep -o '[0-9]*$' || echo '?')
    cov=$(grep -o 'cov: [0-9]*' "build-fuzz/$t.log" | tail -1 || true)
    echo "fuzz $t: passed, $runs inputs in ${seconds} s, $cov"
    passes=$((passes + 1))
  else
    failed=1
    failures=$((failures + 1))
    echo "fuzz $t: FAILED, see build-fuzz/$t.log; the input is in build-fuzz/crashes/$t/" >&2
    tail -n 60 "build-fuzz/$t.log" >&2
  fi
  if [ "$merge" = --merge ]; then
    "build-fuzz/fuzz/fuzz_$t" -merge=1 "$PWD/fuzz/corpus/$t" "$PWD/build-fuzz/found/$t" >>"build-fuzz/$t.log" 2>&1
  fi
done
echo "fuzz: $passes passed, $failures failed"
exit "$failed"
