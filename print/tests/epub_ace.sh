#!/usr/bin/env bash
# DAISY Ace, the accessibility checker of the EPUB world, on the printed sample, in
# Debian's chromium: every check passes and no issue is reported.
# usage: epub_ace.sh SCRIVANO KIT_SOURCE NODE
set -euo pipefail
scrivano=$1 source=$2 node=$3
ace="$source/node_modules/.bin/ace-cli"
[ -x "$ace" ] || { echo "DAISY Ace is not installed: run scripts/setup.sh"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source/examples/lighthouse.adv" "$work/"
(cd "$work" && "$scrivano" --epub lighthouse.adv --title "The Lighthouse Keeper" >/dev/null)
# Ace keeps its logs and temporary reports under HOME.
HOME="$work" PUPPETEER_EXECUTABLE_PATH=/usr/bin/chromium \
  "$ace" --silent --force --outdir "$work/ace" "$work/lighthouse.epub"
"$node" -e '
const report = require(process.argv[1]);
const found = [];
for (const doc of report.assertions)
  for (const a of doc.assertions || [])
    found.push(`${doc["earl:testSubject"].url}: ${a["earl:test"]["earl:impact"]} ${a["earl:test"]["dct:title"]}`);
console.log(`Ace: ${report["earl:result"]["earl:outcome"]}, ${found.length} issues`);
for (const f of found) console.log("  " + f);
if (report["earl:result"]["earl:outcome"] !== "pass" || found.length) process.exit(1);
' "$work/ace/report.json"
