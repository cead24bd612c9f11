#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool at the window's pixel places:
# a new story is named in the open dialog and written in the window alone (two paragraphs,
# options, a condition, a pick-up, a game flag, the start point), saved and left; the story
# file must hold both records as the editor writes them, and pagelot must play it to the win.
#
#   e2e_write_story.sh SCRIVANO PAGELOT
#
# SHOTS_DIR (optional): where the screenshots of a failed run are kept.
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1
pagelot=$2
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/e2e-failed.png"
x_start_xvfb 1024x768x24
# A real window on that server, whatever platform the rest of the tests use.
export QT_QPA_PLATFORM=xcb

# Waits for a visible window whose name matches, and prints its id.

mkdir "$work/story"
cd "$work/story"
"$scrivano" >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

# The open dialog: "ghost.adv" typed over "*.adv" in its name field, then "Load".
dialog=$(window '^Open a Game File$')
xdotool windowfocus --sync "$dialog"
xdotool mousemove --window "$dialog" 72 49 click 1
xdotool key ctrl+a
xdotool type --delay 30 "ghost.adv"
xdotool mousemove --window "$dialog" 84 212 click 1

# A new story has no start point yet: the editor says so.
reminder=$(window '^scrivano$')
xdotool windowfocus --sync "$reminder"
xdotool key Return

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
# Places are given from the top left of the client area, which lies below the menu bar.
menu=$(x_menu_bar_height "$main" 535)

# A click at the middle of the control placed at left,top with size width x height.
at() {
  xdotool mousemove --window "$main" $(($1 + $3 / 2)) $(($2 + $4 / 2 + menu)) click 1
  sleep 0.2
}
type_text() {
  xdotool type --delay 30 "$1"
  sleep 0.2
}

headings() { at 8 56 121 21; }
paragraph_text() { at 400 88 392 121; }
option_box() { at 8 $((232 + 24 * $1)) 177 19; }
topar() { at 200 $((232 + 24 * $1)) 97 21; }
ifblock() { at 312 $((232 + 24 * $1)) 65 19; }

# Hall: a new name confirmed with Enter.
headings
type_text "Hall"
xdotool key Return
paragraph_text
type_text "A cold hall."
option_box 0
type_text "Go north"
topar 0
xdotool key ctrl+a
type_text "Cellar"
ifblock 0  # leaving the target box registers Cellar
xdotool key ctrl+a
type_text "LAMP"
option_box 1
type_text "Go down"
topar 1
xdotool key ctrl+a
type_text "Cellar"
at 8 128 121 19  # Text2, the object name
type_text "lamp"
xdotool key Return  # into the pick-up list, in capitals

# Cellar: its full name typed over Hall's loads it (Hall is stored first).
headings
xdotool key ctrl+a
type_text "Cellar"
sleep 0.5
paragraph_text
type_text "You win."
at 264 48 113 21  # the game flags: the list opens on "(none)"
sleep 0.3
xdotool key Down Return
at 680 32 121 21  # the start point: Hall, found in its list by typing
sleep 0.3
type_text "Hall"
xdotool key Return
sleep 0.3
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/e2e-written.png"

at 640 496 49 33  # Save
sleep 0.5
at 744 496 49 33  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"

expected=$(printf '%s\r\n' "#startHall" "* Hall" "   A cold hall." ">LAMP" "+Go north+Cellar~LAMP" \
  "+Go down+Cellar" "* Cellar" "   You win." "#win" "#endNewGame" | od -An -c)
actual=$(od -An -c ghost.adv)
if [ "$actual" != "$expected" ]; then
  echo "ghost.adv holds:" >&2
  cat -A ghost.adv >&2
  fail "the story file is not as the editor writes it"
fi
[ -e wqr.ppp ] && fail "the working file was left behind"

# Played in plain mode: option A (it needs the lamp picked up in Hall) leads to the win.
status=0
printf 'A\n' | "$pagelot" ghost.adv >"$work/play.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "pagelot ended with status $status: $(cat "$work/play.txt")"
grep -q "A cold hall." "$work/play.txt" || fail "Hall was not shown: $(cat "$work/play.txt")"
grep -q "You win." "$work/play.txt" || fail "Cellar was not reached: $(cat "$work/play.txt")"
grep -q "Press any key to exit." "$work/play.txt" || fail "the game did not end: $(cat "$work/play.txt")"
echo "e2e: ghost.adv written in the window and won in pagelot"
