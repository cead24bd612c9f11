#!/usr/bin/env bash
# Interpreter benchmarks: start-up and one far move on a ~50 MB story, timed against grep
# with hyperfine, and pagelot's peak memory against its peak on a ten-line story.
#
#   bench/interpreter/run.sh BUILD_DIR [WORK_DIR]
#
# Builds pagelot, gen_story and maxrss in BUILD_DIR, writes the stories into WORK_DIR
# (default: BUILD_DIR/bench-interpreter) and prints each figure with its goal.
# PARAGRAPHS (default 102000, about 50 MB) and RUNS (default 30) change the sizes.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-interpreter}
paragraphs=${PARAGRAPHS:-102000}  # about 50 MB with the generator's records
runs=${RUNS:-30}

# BUILD=0 uses the programs already built.
[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target pagelot gen_story maxrss >/dev/null
pagelot=$build/interpreter/pagelot
gen=$build/bench/gen_story
maxrss=$build/bench/interpreter/maxrss

mkdir -p "$work"
cd "$work"
big=big.adv
last="Para$paragraphs"
[ -f "$big" ] && [ -f big.count ] && [ "$(cat big.count)" = "$paragraphs" ] || {
  "$gen" "$paragraphs" 1 "$big"
  echo "$paragraphs" >big.count
}
# Ten lines: the smallest story that still has a start paragraph, options and objects.
printf '%s\r\n' '#startHall' '* Hall' '   A small hall.' '>LAMP' '+Go on+Room' '+Stay+Hall~LAMP' \
  '* Room' '   A room.' '#win' '#endsmall' >small.adv
: >empty.txt         # no input: pagelot ends at its first prompt
printf 'A\n' >move.txt  # option A of the first record leads to the last record

echo "Story: $(stat -c %s "$big") bytes, $paragraphs paragraphs; $(nproc) cores"

# The move really reaches the last record: its first text line is on the screen.
firstLine=$(grep -F -x -A1 $'* '"$last"$'\r' "$big" | tail -n 1 | tr -d '\r')
if ! "$pagelot" "$big" <move.txt | grep -q -F -x -- "$firstLine"; then
  echo "pagelot did not show $last after option A" >&2
  exit 1
fi

mean() {  # mean seconds of row $2 (1-based) of hyperfine's CSV $1
  awk -F, -v row="$2" 'NR == row + 1 { print $2 }' "$1"
}

# GNU grep stops at the first match when its output is /dev/null (hyperfine's default), so
# its output goes to a file to make it read the whole story.
hyperfine --shell=bash --warmup 3 --runs "$runs" --export-csv times.csv --style basic \
  "grep -c '^[<>]' $big >grep.out" \
  "$pagelot $big < empty.txt" \
  "grep -F -x \$'* $last\\r' $big >grep.out" \
  "$pagelot $big < move.txt" >hyperfine.txt

grepCount=$(mean times.csv 1)
startup=$(mean times.csv 2)
grepFind=$(mean times.csv 3)
withMove=$(mean times.csv 4)

peakSmall=$("$maxrss" empty.txt "$pagelot" small.adv)
peakBig=$("$maxrss" empty.txt "$pagelot" "$big")
peakMove=$("$maxrss" move.txt "$pagelot" "$big")

awk -v gc="$grepCount" -v st="$startup" -v gf="$grepFind" -v mv="$withMove" \
  -v ps="$peakSmall" -v pb="$peakBig" -v pm="$peakMove" 'BEGIN {
  verdict = "met"
  r = st / gc
  printf "start-up:   pagelot %.1f ms, grep -c %.1f ms, ratio %.2f (goal <= 1.50): %s\n",
    st * 1000, gc * 1000, r, (r <= 1.5 ? "met" : "MISSED")
  move = mv - st
  r = move / gf
  printf "far move:   pagelot %.1f ms (%.1f with move - %.1f without), grep -F -x %.1f ms, ratio %.2f (goal <= 1.50): %s\n",
    move * 1000, mv * 1000, st * 1000, gf * 1000, r, (r <= 1.5 ? "met" : "MISSED")
  r = pb / ps
  printf "peak RSS:   ten-line story %d KiB, 50 MB story %d KiB, ratio %.3f (goal <= 1.10): %s\n",
    ps, pb, r, (r <= 1.1 ? "met" : "MISSED")
  r = pm / ps
  printf "peak RSS after the far move: %d KiB, ratio %.3f (goal <= 1.10): %s\n",
    pm, r, (r <= 1.1 ? "met" : "MISSED")
}'
echo "hyperfine details: $work/hyperfine.txt"
