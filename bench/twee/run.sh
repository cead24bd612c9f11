#!/usr/bin/env bash
# Twee benchmarks: a 10,000-paragraph generated story exported as Twee 3 by the real
# scrivano, and imported again from that Twee file and from a Twine 2 HTML of the same
# story (extwee, from npm, compiles the Twee file with the stand-in story format, as the
# extwee test does). Each import is checked to give back the generated story. Then the
# import of stories as Twine authors write them: a 10,000-passage Harlowe story from
# gen_twine (every link form, if-chains, carried lists, link effects), as Twee and as
# Twine 2 HTML, and the largest of the real stories the tests keep.
#
#   bench/twee/run.sh BUILD_DIR [WORK_DIR]
#
# PARAGRAPHS (default 10000) and RUNS (default 10, for hyperfine) change the sizes;
# BUILD=0 uses the programs already built. Needs node and the project's node_modules
# (npm ci). Goal: under 1 s each.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
work=${2:-$build/bench-twee}
paragraphs=${PARAGRAPHS:-10000}
runs=${RUNS:-10}

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target scrivano gen_story gen_twine >/dev/null
scrivano=$build/editor/scrivano
gen=$build/bench/gen_story
gen_twine=$build/bench/twee/gen_twine

mkdir -p "$work/html" "$work/twine-html"
cd "$work"
"$gen" "$paragraphs" 1 book.adv
"$scrivano" --export-twee book.adv --output book.twee --force | tail -n 1
cp book.twee html/story.twee
node "$project/twee/tests/extwee_check.mjs" "$project/twee/tests/fixtures/standin-format.js" html
mv html/story.html book.html
echo "Story: $(stat -c %s book.adv) bytes, $paragraphs paragraphs; Twee $(stat -c %s book.twee) bytes," \
  "Twine HTML $(stat -c %s book.html) bytes; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

# The import of the kit's own Twee file gives back the story byte for byte. Twine 2 HTML
# has no room for the kit's passage metadata, so that import reads the Harlowe text
# alone: the same paragraphs, in the same order, each text broken the editor's way.
"$scrivano" --import-twee book.twee --output from-twee.adv --force | tail -n 1
"$scrivano" --import-twee book.html --output from-html.adv --force | tail -n 1
cmp book.adv from-twee.adv
cmp <(grep -a '^\* ' book.adv) <(grep -a '^\* ' from-html.adv)

# A story as Twine authors write it, and the largest real one.
"$gen_twine" "$paragraphs" 1 twine.twee
cp twine.twee twine-html/story.twee
node "$project/twee/tests/extwee_check.mjs" "$project/twee/tests/fixtures/standin-format.js" twine-html
mv twine-html/story.html twine.html
real=$(ls -S "$project"/twee/tests/real/*.twee | head -n 1)
echo "Twine-style story: $(stat -c %s twine.twee) bytes of Twee, $(stat -c %s twine.html) bytes of HTML;" \
  "largest real story: $(basename "$real"), $(stat -c %s "$real") bytes"
"$scrivano" --import-twee twine.twee --output twine-twee.adv --force | tail -n 2
"$scrivano" --import-twee twine.html --output twine-html.adv --force | tail -n 1
cmp <(grep -a '^\* ' twine-twee.adv) <(grep -a '^\* ' twine-html.adv)

hyperfine --warmup 1 --runs "$runs" --style basic --export-csv twee.csv \
  -n 'export twee' -n 'import twee' -n 'import twine html' \
  -n 'import harlowe twee' -n 'import harlowe html' -n 'import real story' \
  "$scrivano --export-twee book.adv --output out.twee --force" \
  "$scrivano --import-twee book.twee --output from-twee.adv --force" \
  "$scrivano --import-twee book.html --output from-html.adv --force" \
  "$scrivano --import-twee twine.twee --output twine-twee.adv --force" \
  "$scrivano --import-twee twine.html --output twine-html.adv --force" \
  "$scrivano --import-twee $real --output real.adv --force" >hyperfine.txt

awk -F, 'NR > 1 { printf "%-18s mean %.3f s  (min %.3f, max %.3f)\n", $1, $2, $7, $8 }' twee.csv
