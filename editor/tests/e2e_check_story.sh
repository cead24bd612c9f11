#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: "Compilation > Check Story"
# lists the findings of a story with faults in their window; a double-click on the finding
# about the unreachable paragraph "Attic" opens it in the editor, where a word is added to
# its text and the story saved: the story file must hold Attic's new text.
#
#   e2e_check_story.sh SCRIVANO
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/check-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb


mkdir "$work/story"
cd "$work/story"
printf '%s\r\n' "#startHall" "* Hall" "   A hall." "+Out+Yard" "+Win+End" "* Attic" "   Dust." "+Back+Hall" \
  "* End" "   The end." "#win" "#endq" >s.adv
"$scrivano" s.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)

# The "Compilation" menu in the menu bar (after "File", "Edit" and "View"), then its fifth entry.
xdotool mousemove --window "$main" 160 $((menu / 2)) click 1
sleep 0.5
xdotool mousemove --window "$main" 185 $((menu + 95)) click 1
findings=$(window '^Check Story$')
sleep 0.5
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/check-findings.png"

# The second finding (line 6, "Attic" unreachable): a double-click opens Attic.
xdotool mousemove --window "$findings" 200 32 click --repeat 2 --delay 80 1
sleep 0.8
xdotool windowfocus --sync "$main"
# Its text gets a word more, and the story is saved and left.
xdotool mousemove --window "$main" $((400 + 196)) $((88 + 60 + menu)) click 1
sleep 0.2
xdotool key ctrl+End
xdotool type --delay 30 " More."
sleep 0.2
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/check-opened.png"
xdotool mousemove --window "$main" $((640 + 24)) $((496 + 16 + menu)) click 1  # Save
sleep 0.5
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"

attic=$(tr -d '\r' < s.adv | sed -n '/^\* Attic$/,/^[*#]/p')
echo "$attic" | grep -q -x '   Dust. More.' || { cat -A s.adv >&2; fail "Attic was not the paragraph opened"; }
echo "e2e: Check Story listed the findings and opened Attic from one"
