#!/usr/bin/env bash
# Spelling benchmarks: `scrivano --spell` on a 10,000-paragraph generated story with four
# words misspelled all through it (some 29,000 wrong places), beside `hunspell -l` on the
# same file as the anchor (Hunspell's own program, which checks every word of every line
# without remembering any); and a 500-paragraph story of invented names, where nearly every
# paragraph has a word of its own for the dictionary to guess at.
#
#   bench/spelling/run.sh BUILD_DIR [WORK_DIR]
#
# PARAGRAPHS (default 10000) and RUNS (default 10, for hyperfine) change the sizes;
# BUILD=0 uses the programs already built. Goal: --spell under 1 s on 10,000 paragraphs.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-spelling}
paragraphs=${PARAGRAPHS:-10000}
runs=${RUNS:-10}
command -v hunspell >/dev/null || { echo "hunspell is not installed (scripts/setup.sh installs it)" >&2; exit 2; }

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target scrivano gen_story >/dev/null
scrivano=$build/editor/scrivano
gen=$build/bench/gen_story

mkdir -p "$work"
cd "$work"
"$gen" "$paragraphs" 1 clean.adv
sed -e 's/lantern/lantren/g; s/ancient/anceint/g; s/bridge/bridg/g; s/quiet/quiett/g' clean.adv >story.adv
# Invented names: three syllables each, nearly one a paragraph, none in any dictionary.
awk 'BEGIN {
  srand(3); split("ka lo mir vex tul dra sen quo bri zan fel gor thi wun", s, " ");
  printf "#startP1\r\n";
  for (i = 1; i <= 500; i++) {
    w = s[int(rand() * 14) + 1] s[int(rand() * 14) + 1] s[int(rand() * 14) + 1];
    printf "* P%d\r\n   The %s waits by the old door and the river.\r\n", i, w;
  }
  printf "#endnames\r\n";
}' >names.adv
echo "Story: $(stat -c %s story.adv) bytes, $paragraphs paragraphs; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
"$scrivano" --spell story.adv --language en_US | tail -n 1 || true
"$scrivano" --spell names.adv --language en_US | tail -n 1 || true

hyperfine --warmup 2 --runs "$runs" --style basic --export-csv spelling.csv -i \
  -n 'scrivano --spell' -n 'scrivano --spell --list' -n 'hunspell -l' -n 'scrivano --spell on 500 invented names' \
  "$scrivano --spell story.adv --language en_US" "$scrivano --spell story.adv --language en_US --list" \
  "hunspell -d en_US -l story.adv" "$scrivano --spell names.adv --language en_US" >hyperfine.txt 2>&1
awk -F, 'NR > 1 { printf "%-38s mean %.3f s  (min %.3f, max %.3f)\n", $1, $2, $7, $8 }' spelling.csv
