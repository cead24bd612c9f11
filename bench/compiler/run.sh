#!/usr/bin/env bash
# Compiler benchmark: finds the largest generated story that still compiles to a Z5
# story, then times writing its "advgame.h" against the Inform compile that follows.
# Goal: the generation takes at most 5% of the compile.
#
#   bench/compiler/run.sh BUILD_DIR [WORK_DIR]
#
# Builds gen_story and advgame_gen in BUILD_DIR (BUILD=0 skips the build) and works in
# WORK_DIR (default BUILD_DIR/bench-compiler). RUNS (default 20) sets hyperfine's runs.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-compiler}
runs=${RUNS:-20}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target gen_story advgame_gen >/dev/null
gen=$build/bench/gen_story
advgame=$build/bench/compiler/advgame_gen
command -v inform >/dev/null || { echo "the Inform compiler \"inform\" is not installed" >&2; exit 1; }

mkdir -p "$work"
cd "$work"
cp "$source_dir/compiler/maingame.if" .

compiles() {  # does a story of $1 paragraphs (seed 1) compile to Z5?
  "$gen" "$1" 1 story.adv
  "$advgame" story.adv
  inform '$MAX_INDIV_PROP_TABLE_SIZE=30000' '$MAX_OBJECTS=30000' maingame.if story.z5 >inform.out 2>&1
}

# Largest paragraph count that compiles: double, then halve the gap.
low=1
high=2
while compiles "$high"; do low=$high; high=$((high * 2)); done
while [ $((high - low)) -gt 1 ]; do
  mid=$(((low + high) / 2))
  if compiles "$mid"; then low=$mid; else high=$mid; fi
done
paragraphs=$low
"$gen" "$paragraphs" 1 story.adv
"$advgame" story.adv
inform '$MAX_INDIV_PROP_TABLE_SIZE=30000' '$MAX_OBJECTS=30000' maingame.if story.z5 >inform.out 2>&1
echo "Largest story that compiles to Z5: $paragraphs paragraphs, $(stat -c %s story.adv) bytes;" \
  "advgame.h $(stat -c %s advgame.h) bytes; story.z5 $(stat -c %s story.z5) bytes; $(nproc) cores"

# The generation runs inside the editor, so it is timed in-process (300 runs, the median
# of 15 batches); the compile is a process of its own and is timed as one, by hyperfine
# (its median). Medians, because other programs on the machine disturb single runs.
read -r step_ms generate_ms < <("$advgame" story.adv 300)
hyperfine --warmup 3 --runs "$runs" --export-csv times.csv --style basic \
  "inform '\$MAX_INDIV_PROP_TABLE_SIZE=30000' '\$MAX_OBJECTS=30000' maingame.if story.z5" >hyperfine.txt
compile_s=$(awk -F, 'NR == 2 { print $4 }' times.csv)  # command,mean,stddev,median,...
awk -v s="$step_ms" -v g="$generate_ms" -v c="$compile_s" 'BEGIN {
  printf "Inform compile: %.2f ms\n", 1000 * c
  printf "generation alone (story in memory): %.3f ms = %.1f%% of the compile\n", g, 100 * g / (1000 * c)
  ratio = 100 * s / (1000 * c)
  printf "whole step (read story, generate, write advgame.h): %.3f ms = %.1f%% (goal at most 5%%): %s\n",
    s, ratio, ratio <= 5 ? "met" : "NOT MET"
  exit ratio <= 5 ? 0 : 1
}'
