#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: Ctrl+M opens the story map
# on the sample; a click on a paragraph's box (its place as the map window reports it)
# opens that paragraph in the main window. Then a story of 1,000 paragraphs from
# gen_story: the map draws all of it (laid out by sfdp, as its status says).
#
#   e2e_story_map.sh SCRIVANO SAMPLE GEN_STORY
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1
sample=$2
gen_story=$3
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/map-failed.png"
x_start_xvfb 1920x1080x24
export QT_QPA_PLATFORM=xcb
export SCRIVANO_MAP_PLACES=$work/places.txt


mkdir "$work/story"
cd "$work/story"
cp "$sample" story.adv
"$scrivano" story.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
xdotool key ctrl+m
map=$(window '^Story Map$')
x_wait_for 20 test -s "$work/places.txt" || fail "the map drew no boxes"
sleep 1
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/map-sample.png"

# A box of a paragraph other than the start, and a click on it.
target=$(sed -n 3p "$work/places.txt")
name=$(cut -f1 <<<"$target")
x=$(cut -f2 <<<"$target")
y=$(cut -f3 <<<"$target")
xdotool mousemove --window "$map" "$x" "$y" click 1
sleep 1
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/map-opened.png"

# The main window shows it: a word added to its text and the story saved put the word
# into that paragraph's record.
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)
xdotool mousemove --window "$main" $((400 + 196)) $((88 + 60 + menu)) click 1
sleep 0.2
xdotool key ctrl+End
xdotool type --delay 30 " Mapped."
sleep 0.3
xdotool mousemove --window "$main" $((640 + 24)) $((496 + 16 + menu)) click 1  # Save
sleep 0.8
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/map-stored.png"
# "Walkthrough to Here" from the context menu of the last box the window lists, for the
# screenshot: the way marked on the map, its inputs listed below it.
last=$(tail -n 1 "$work/places.txt")
xdotool windowfocus --sync "$map"
xdotool mousemove --window "$map" "$(cut -f2 <<<"$last")" "$(cut -f3 <<<"$last")" click 3
sleep 0.5
xdotool key Down Down Return
sleep 0.5
[ -n "${SHOTS_DIR:-}" ] && import -window "$map" "$SHOTS_DIR/map-walkthrough.png"
# Zoomed in by the keyboard, for the screenshot.
xdotool windowfocus --sync "$map"
xdotool key ctrl+plus ctrl+plus ctrl+plus ctrl+plus
sleep 0.5
[ -n "${SHOTS_DIR:-}" ] && import -window "$map" "$SHOTS_DIR/map-zoomed.png"
xdotool windowfocus --sync "$main"
xdotool windowraise "$main"
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
awk -v name="* $name" '
  { sub(/\r$/, "") }
  /^\* / { inside = ($0 == name) }
  inside && /Mapped\.$/ { found = 1 }
  END { exit !found }' story.adv || fail "the text typed after clicking the box of '$name' is not in its record"
echo "the box of '$name' opened its paragraph"

# A large story: every box drawn.
"$gen_story" 1000 1 large.adv
rm -f "$work/places.txt"
"$scrivano" large.adv >"$work/scrivano-large.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
xdotool key ctrl+m
map=$(window '^Story Map$')
x_wait_for 100 test -s "$work/places.txt" || fail "the map of the large story drew no boxes"
boxes=$(wc -l <"$work/places.txt")
[ "$boxes" -eq 1000 ] || fail "the map of the large story has $boxes boxes, not 1000"
sleep 1
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/map-large.png"
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)
xdotool windowraise "$main"
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano-large.log"
echo "the large story's map has its 1000 boxes"
