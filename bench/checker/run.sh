#!/usr/bin/env bash
# Checker benchmarks: "scrivano --check" of the ~50 MB generated story with the default
# budget (time and peak memory) beside pagelot's start-up on the same file, and the
# structural findings (everything but exploration) against three times that start-up.
#
#   bench/checker/run.sh BUILD_DIR [WORK_DIR]
#
# PARAGRAPHS (default 102000) and RUNS (default 10, for hyperfine) change the sizes;
# BUILD=0 uses the programs already built.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-checker}
paragraphs=${PARAGRAPHS:-102000}
runs=${RUNS:-10}

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target pagelot scrivano gen_story maxrss check_stages >/dev/null
pagelot=$build/interpreter/pagelot
scrivano=$build/editor/scrivano
gen=$build/bench/gen_story
maxrss=$build/bench/interpreter/maxrss
stages=$build/bench/checker/check_stages

mkdir -p "$work"
cd "$work"
big=big.adv
[ -f "$big" ] && [ -f big.count ] && [ "$(cat big.count)" = "$paragraphs" ] || {
  "$gen" "$paragraphs" 1 "$big"
  echo "$paragraphs" >big.count
}
: >empty.txt
echo "Story: $(stat -c %s "$big") bytes, $paragraphs paragraphs; $(nproc) cores"

# pagelot's start-up: scan the file, show Para1, end at the first prompt.
hyperfine --shell=bash --warmup 2 --runs "$runs" --export-csv startup.csv --style basic \
  "$pagelot $big < empty.txt" >hyperfine.txt
startup=$(awk -F, 'NR == 2 { print $2 * 1000 }' startup.csv)

# The whole check with the default budget: one timed run, its peak memory from maxrss.
begin=$(date +%s.%N)
set +e
peak=$("$maxrss" empty.txt "$scrivano" --check "$big")
set -e
end=$(date +%s.%N)
"$scrivano" --check "$big" | tail -n 1 >summary.txt || true

"$stages" "$big" 5 >stages.txt
load=$(awk '$1 == "load" { print $2 }' stages.txt)
structural=$(awk '$1 == "structural" { print $2 }' stages.txt)
names=$(awk '$1 == "inform-names" { print $2 }' stages.txt)
both=$(awk '$1 == "side-by-side" { print $2 }' stages.txt)
whole=$(awk '$1 == "without-play" { print $2 }' stages.txt)

awk -v st="$startup" -v b="$begin" -v e="$end" -v pk="$peak" -v ld="$load" -v sc="$structural" -v nm="$names" -v bo="$both" -v wh="$whole" 'BEGIN {
  printf "pagelot start-up:          %.1f ms\n", st
  printf "check, default budget:     %.1f s, peak RSS %d KiB\n", e - b, pk
  r = (ld + sc) / st
  printf "load + structural:         %.1f ms (%.1f + %.1f), %.1f x start-up (goal <= 3): %s\n", ld + sc, ld, sc, r, (r <= 3 ? "met" : "MISSED")
  r = (ld + sc + nm) / st
  printf "with the Inform name check: %.1f ms (+ %.1f), %.1f x start-up, one after the other\n", ld + sc + nm, nm, r
  r = (ld + bo) / st
  printf "load, then both side by side: %.1f ms (load + %.1f), %.1f x start-up\n", ld + bo, bo, r
  r = wh / st
  printf "as the check runs them:    %.1f ms (the name checks started beside the loading), %.1f x start-up (goal <= 3): %s\n", wh, r, (r <= 3 ? "met" : "MISSED")
}'
cat stages.txt summary.txt
