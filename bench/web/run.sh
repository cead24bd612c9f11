#!/usr/bin/env bash
# Web page benchmarks: the sample story's published page, its size raw and gzipped, and
# in real headless Chromium (opened from file://, the network off) the time from opening
# the page to the first paragraph shown, for the sample and for a 10,000-paragraph
# generated story, and on the latter the time of one move (option A of the first
# paragraph, which leads to the last record), by a click and by its letter typed.
#
#   bench/web/run.sh BUILD_DIR [WORK_DIR]
#
# Builds scrivano, its page template and gen_story in BUILD_DIR (BUILD=0 skips the build)
# and works in WORK_DIR (default BUILD_DIR/bench-web). PARAGRAPHS (default 10000) sizes
# the generated story; RUNS (default 15) is the number of page openings (the big page is
# opened twice a run, once for each way of moving). CHROMIUM names the browser (default
# /usr/bin/chromium); playwright-core comes from the source tree's node_modules
# (npm ci). Goals: the sample's page at most 250 KB and 100 KB gzipped; the first
# paragraph shown within 150 ms for the sample and 1 s for the big story; the move
# within 20 ms; the big story's page at most 35% of its story file larger than the empty
# template (the story is held deflated).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-web}
paragraphs=${PARAGRAPHS:-10000}
runs=${RUNS:-15}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target scrivano web_template gen_story >/dev/null
scrivano=$build/editor/scrivano
gen=$build/bench/gen_story
[ -d "$source_dir/node_modules/playwright-core" ] || { echo "playwright-core is missing: run npm ci in $source_dir" >&2; exit 1; }
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || { echo "no Chromium at ${CHROMIUM:-/usr/bin/chromium} (scripts/setup.sh installs it)" >&2; exit 1; }

mkdir -p "$work"
cd "$work"
cp "$source_dir/examples/lighthouse.adv" lighthouse.adv
"$gen" "$paragraphs" 1 big.adv
"$scrivano" --web lighthouse.adv >/dev/null
"$scrivano" --web big.adv >/dev/null

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $(${CHROMIUM:-/usr/bin/chromium} --version 2>/dev/null | head -n 1)"
raw=$(stat -c %s lighthouse.html)
gz6=$(gzip -6 -c lighthouse.html | wc -c)
gz9=$(gzip -9 -c lighthouse.html | wc -c)
awk -v r="$raw" -v g="$gz6" -v g9="$gz9" 'BEGIN {
  printf "sample page: %d bytes (%.1f KB; goal at most 250 KB): %s\n", r, r / 1000, r <= 250000 ? "met" : "MISSED"
  printf "gzipped:     %d bytes with gzip -6, %d with -9 (%.1f KB; goal at most 100 KB): %s\n", g, g9, g / 1000, g <= 100000 ? "met" : "MISSED"
}'
template=$build/editor/web-template.html
awk -v s="$(stat -c %s big.adv)" -v p="$(stat -c %s big.html)" -v t="$(stat -c %s "$template")" -v n="$paragraphs" 'BEGIN {
  printf "big story:   %d bytes, %d paragraphs; its page %d bytes, the empty template %d\n", s, n, p, t
  printf "the page adds %d bytes over the template, %.1f%% of the story file (goal at most 35%%): %s\n", p - t,
    100 * (p - t) / s, (p - t) <= 0.35 * s ? "met" : "MISSED"
}'

KIT_SOURCE=$source_dir node "$source_dir/bench/web/page_timing.js" "$runs" lighthouse.html big.html --move \
  >timing.txt 2>samples.txt || { cat samples.txt >&2; exit 1; }
cat timing.txt
# Goals held against the medians of what the page shows (its paint, by its own clock).
awk '
  /^lighthouse.html:/ { match($0, /first paragraph shown [0-9.]+/); sample = substr($0, RSTART + 22, RLENGTH - 22) + 0 }
  /^big.html:/ {
    match($0, /first paragraph shown [0-9.]+/); big = substr($0, RSTART + 22, RLENGTH - 22) + 0
    match($0, /by click [0-9.]+/); click = substr($0, RSTART + 9, RLENGTH - 9) + 0
    match($0, /by key [0-9.]+/); key = substr($0, RSTART + 7, RLENGTH - 7) + 0
  }
  END {
    printf "first paragraph, sample:    %6.1f ms (goal 150 ms): %s\n", sample, sample <= 150 ? "met" : "MISSED"
    printf "first paragraph, big story: %6.1f ms (goal 1000 ms): %s\n", big, big <= 1000 ? "met" : "MISSED"
    printf "move on the big story:      %6.1f ms by click, %.1f ms by key (goal 20 ms): %s\n", click, key,
      (click <= 20 && key <= 20) ? "met" : "MISSED"
  }' timing.txt
echo "every sample: $work/samples.txt"
