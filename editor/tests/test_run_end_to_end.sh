#!/usr/bin/env bash
# The test buttons for real: scrivano on a private Xvfb, the sample opened through the
# open dialog, "Test Current Version" and then "Test Last Saved Version" pressed at their
# pixel places, each game played and quit in the real xterm by typing into it.
#   test_run_end_to_end.sh SCRIVANO SAMPLE.adv   (SHOT_DIR=dir keeps screenshots)
# Exit status 77 (skipped) when Xvfb, xterm or xdotool is missing.
set -euo pipefail
scrivano=$(realpath "$1")
sample=$(realpath "$2")
for tool in Xvfb xterm xdotool; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
shot() {
  if [ -n "${SHOT_DIR:-}" ] && command -v import > /dev/null; then import -window root "$SHOT_DIR/$1.png" || true; fi
}
fail() { shot test_run_failure; echo "FAILED: $*"; exit 1; }
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    if "$@" > /dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
no_xterm() { ! xdotool search --classname xterm > /dev/null 2>&1; }

mkdir "$work/folder"
cp "$sample" "$work/folder/"
story=$(basename "$sample")

exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

(cd "$work/folder" && exec "$scrivano") > "$work/scrivano.log" 2>&1 &
editor_pid=$!
wait_for 150 xdotool search --onlyvisible --name "^Open a Game File\$" || fail "no open dialog"
dialog=$(xdotool search --onlyvisible --name "^Open a Game File\$" | head -n1)
sleep 0.5
# The sample is the only row of File1 (16,72); then "Load" (32,200).
xdotool mousemove --window "$dialog" 60 81 click 1
sleep 0.3
xdotool mousemove --window "$dialog" 76 212 click 1
wait_for 150 xdotool search --onlyvisible --name "^$story - scrivano\$" || fail "no main window"
main=$(xdotool search --onlyvisible --name "^$story - scrivano\$" | head -n1)
sleep 0.5
# The window's height above the client area's 535 rows is the menu bar.
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu=$((height - 535))

# Presses the button centred at x,y of the client area, plays a few moves in the xterm
# that opens, quits, and waits for the window to go.
test_button() {
  xdotool mousemove --window "$main" "$1" $(($2 + menu)) click 1
  wait_for 100 xdotool search --classname xterm || fail "no xterm after pressing the button at $1,$2"
  local term
  term=$(xdotool search --classname xterm | head -n1)
  sleep 1.5
  xdotool mousemove --window "$term" 200 150
  xdotool windowfocus --sync "$term"
  xdotool key space
  sleep 0.5
  for move in INVENTORY LOOK; do
    xdotool type --delay 40 "$move"
    xdotool key Return
    sleep 0.4
  done
  shot "$3"
  xdotool type --delay 40 Q
  xdotool key Return
  sleep 0.3
  xdotool type y
  xdotool key Return
  sleep 0.4
  xdotool key space
  wait_for 100 no_xterm || fail "the test game did not end"
}

# "Test Current Version" (400,496,105,33) copies the working file.
test_button 452 512 test_current
cmp -s "$work/folder/test.ppp" "$work/folder/wqr.ppp" || fail "test.ppp is not the working file"
# "Test Last Saved Version" (520,496,97,33) copies the story file.
test_button 568 512 test_saved
cmp -s "$work/folder/test.ppp" "$work/folder/$story" || fail "test.ppp is not the saved story"
kill -0 "$editor_pid" 2> /dev/null || fail "the editor did not stay open"
echo "both test buttons played $story in xterm"
