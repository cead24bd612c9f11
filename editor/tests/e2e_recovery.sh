#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: a story opened as
# `scrivano STORY`, text typed into a paragraph, and the editor killed (kill -9) a few
# seconds after the typing paused. Started again in the folder, it says what it brought
# back and shows the story marked unsaved; Save As onto another existing story asks first,
# naming it, and No leaves that story whole; Save then writes the typed text.
#
#   e2e_recovery.sh SCRIVANO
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
x_shot_on_failure "${SHOTS_DIR:-$work}/recovery-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb

shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/recovery-$1.png"; fi; }
# How many visible windows are named exactly $1.
windows_named() { xdotool search --onlyvisible --name "$1" 2> /dev/null | wc -l; }
two_named() { [ "$(windows_named "$1")" -ge 2 ]; }

mkdir "$work/story"
cd "$work/story"
printf '%s\r\n' "#startHall" "* Hall" "   A cold hall." "+Go down+Cellar" "* Cellar" "   A damp cellar." \
  "+Back up+Hall" "#endDamp" >book.adv
cp book.adv first.adv
printf '%s\r\n' "#startTower" "* Tower" "   Another story, thirteen paragraphs long in its day." "#endTower" >other.adv
cp other.adv other-first.adv

"$scrivano" book.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window '^book\.adv - scrivano$')
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)
at() {
  xdotool mousemove --window "$main" $(($1 + $3 / 2)) $(($2 + $4 / 2 + menu)) click 1
  sleep 0.2
}

# Cellar shown from the selector, and a sentence typed at the end of its text.
at 8 56 121 21
xdotool key ctrl+a
xdotool type --delay 30 "Cellar"
xdotool key Return
sleep 0.5
at 400 88 392 121
xdotool key ctrl+End
xdotool type --delay 30 " Water drips."
shot typed
# The typing has paused: within a few seconds the draft beside the working file keeps it.
x_wait_for 50 grep -q "Water drips" wqr.drf || fail "the draft does not hold the typed text"
grep -q "Water drips" wqr.ppp && fail "the text reached the working file without a store"
kill -9 "$editor_pid"
wait "$editor_pid" 2> /dev/null || true
x_ended "$editor_pid"

# Started again in the folder: the message says what came back.
"$scrivano" >"$work/scrivano-again.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
box=$(window '^scrivano$')
sleep 0.5
shot message
xdotool windowfocus --sync "$box"
xdotool key Return
main=$(window '^book\.adv\* - scrivano$') || fail "the story is not open again marked unsaved"
xdotool windowfocus --sync "$main"
sleep 0.3
shot brought-back
cmp -s book.adv first.adv || fail "the story file changed before Save"
copies=(wqr-recovered-*.adv)
[ "${#copies[@]}" -eq 1 ] && [ -f "${copies[0]}" ] || fail "no single recovered copy: ${copies[*]}"
grep -q "Water drips" "${copies[0]}" || fail "the recovered copy lacks the typed text"

# Save As onto other.adv: the question names it, and No keeps it whole.
xdotool key ctrl+shift+s
dialog=$(window '^Save the Story As$')
xdotool windowfocus --sync "$dialog"
xdotool mousemove --window "$dialog" 72 49 click 1
xdotool key ctrl+a
xdotool type --delay 30 "other.adv"
xdotool mousemove --window "$dialog" 84 212 click 1
x_wait_for 50 two_named '^Save the Story As$' || fail "Save As did not ask before replacing other.adv"
sleep 0.3
shot replace-question
xdotool key Return  # No is the default button
sleep 0.3
x_wait_for 30 test "$(windows_named '^Save the Story As$')" -eq 1 || fail "the question stayed"
xdotool key Escape  # the dialog left without a name
sleep 0.5
cmp -s other.adv other-first.adv || fail "other.adv changed after No"

# Save writes the typed text into the story; Quit then asks nothing.
main=$(window '^book\.adv\* - scrivano$')
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
x_wait_for 50 grep -q "Water drips" book.adv || fail "Save did not write the typed text"
grep -q -x -F $'   A damp cellar. Water drips.\r' book.adv || fail "the typed text is not as the editor writes it: $(cat -A book.adv)"
window '^book\.adv - scrivano$' > /dev/null
xdotool key ctrl+q
x_expect_quit "$editor_pid" scrivano "$work/scrivano-again.log"
cmp -s other.adv other-first.adv || fail "other.adv changed"
for left in wqr.ppp wqr.drf wqr.lck; do [ -e "$left" ] && fail "$left was left behind"; done
echo "e2e: the typing killed with the editor came back in the form; Save As asked before replacing other.adv"
