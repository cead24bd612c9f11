#!/usr/bin/env bash
# "scrivano --web" from the command line: the page beside the story or where --output
# says, the story inside it byte for byte (never as markup), and a story pagelot refuses
# refused with pagelot's own words and no page.
#
#   publish_command.sh SCRIVANO PAGELOT SOURCE_DIR NODE
set -euo pipefail
scrivano=$1 pagelot=$2 source=$3 node=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The story held by a page, decoded, compared with a file.
story_of() { "$node" -e '
  const { storyOfPage } = require(process.argv[1]);
  process.stdout.write(storyOfPage(process.argv[2]).bytes);' "$source/web/tests/engine_harness.js" "$1"; }

# 1. The sample's page beside it, its story the story's bytes.
cp "$source/examples/lighthouse.adv" .
out=$("$scrivano" --web lighthouse.adv) || fail "the sample was not published"
[ "$out" = "Wrote the web page lighthouse.html" ] || fail "unexpected output: $out"
[ -f lighthouse.html ] || fail "no lighthouse.html beside the story"
cmp -s <(story_of lighthouse.html) lighthouse.adv || fail "the page does not hold the story's bytes"
grep -q '<title>Gamebook</title>' lighthouse.html || fail "the page is not the kit's template"
"$node" "$source/web/tests/english_page_words.js" lighthouse.html "$source/web/page/page.js" ||
  fail "the English table's words for the page differ from the page's own"

# 2. --output, in either order; a page replaced whole, no scratch file left behind.
mkdir pages
"$scrivano" --web --output pages/play.html lighthouse.adv >/dev/null || fail "--output before the story"
"$scrivano" --web lighthouse.adv --output pages/play.html >/dev/null || fail "--output after the story"
[ "$(ls pages)" = "play.html" ] || fail "pages/ holds $(ls pages)"
cmp -s pages/play.html lighthouse.html || fail "the same story made two different pages"

# 3. Story text that looks like markup stays inside the data: the page holds no more
#    "</script>" than the template, and the story's bytes come back exactly.
printf '%s\r\n' '#startHall' '* Hall' '   </script><script>alert(1)</script> </textarea> &amp; <!-- x' \
  '+Go </script> on+Hall' '#end</script>' >markup.adv
"$scrivano" --web markup.adv >/dev/null || fail "the markup story was not published"
closing() { grep -o '</script>' "$1" | wc -l; }
[ "$(closing markup.html)" = "$(closing lighthouse.html)" ] || fail "the story's </script> reached the page's markup"
cmp -s <(story_of markup.html) markup.adv || fail "the markup story's bytes changed"

# 4. Stories pagelot refuses: its own line (a story without its "#end" line in plain
#    words, where pagelot says only " ERROR:  62 "), exit status 1, no page.
mkdir folder.adv
printf '* Hall\r\n#end\r\n' >nostart.adv
printf '#start\r\n* Hall\r\n#end\r\n' >noname.adv
printf '#startHall\r\n* Hall\r\n   A hall.\r\n' >noend.adv
: >empty.adv
for story in nostart.adv noname.adv noend.adv empty.adv folder.adv missing.adv; do
  said=$("$pagelot" "$story" </dev/null | grep -E -m1 'File not in correct format|No starting paragraph|ERROR|No such file' || true)
  set +e
  refusal=$("$scrivano" --web "$story" 2>&1 >/dev/null | head -n 1)
  status=$?
  "$scrivano" --web "$story" >/dev/null 2>&1
  status=$?
  set -e
  page=${story%.adv}.html
  [ -n "$said" ] || fail "$story: pagelot refused nothing"
  if [ "$story" = noend.adv ] || [ "$story" = empty.adv ]; then
    [ "$said" = " ERROR:  62 " ] || fail "pagelot no longer says \" ERROR:  62 \" for a story without #end: $said"
    said='The story has no "#end" line, so it cannot be played: its last line must be "#end" followed by the game'"'"'s title (as in "#endkeeper"). Add that line after the last paragraph.'
  fi
  [ "$refusal" = "$said" ] || fail "$story: said \"$refusal\", pagelot says \"$said\""
  [ "$status" = 1 ] || fail "$story: exit status $status"
  [ ! -e "$page" ] || fail "$story: a page was written"
done

# 5. The page never replaces the story itself, nor lands in a folder that is not there.
cp lighthouse.adv keep.adv
set +e
"$scrivano" --web keep.adv --output keep.adv 2>/dev/null
same=$?
"$scrivano" --web keep.adv --output nowhere/keep.html 2>/dev/null
nowhere=$?
set -e
[ "$same" = 1 ] || fail "--output onto the story itself: exit status $same"
cmp -s keep.adv lighthouse.adv || fail "the story was overwritten"
[ "$nowhere" = 1 ] && [ ! -e nowhere ] || fail "--output into a missing folder: exit status $nowhere"

# 6. Wrong command lines.
for args in "--web" "--web a.adv b.adv" "--web a.adv --output" "--web --nonsense a.adv"; do
  set +e
  # shellcheck disable=SC2086
  "$scrivano" $args >/dev/null 2>&1
  status=$?
  set -e
  [ "$status" = 2 ] || fail "scrivano $args: exit status $status"
done

exit $((failures > 0))
