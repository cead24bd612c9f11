#!/usr/bin/env bash
# ludovan end to end on a private X server: pick the sample story in the file list
# with xdotool, press "Load", play a few moves in the real xterm by typing into it,
# quit, and find the sample's folder and the launcher's folder as they were.
# Usage: ludovan_xterm_e2e.sh LUDOVAN SAMPLE.adv   (SHOT_DIR=dir keeps screenshots)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
ludovan=$(realpath "$1")
sample=$(realpath "$2")
x_require Xvfb xterm xdotool

x_make_work
work=$x_work
# Each file's name and checksum; a file that goes while it is listed shows as gone.
listing() { (cd "$1" && for f in $(ls -A | sort); do printf '%s %s\n' "$f" "$(cksum < "$f" 2> /dev/null || echo gone)"; done); }

mkdir -p "$work/home/sample"
cp "$sample" "$work/home/sample/"
story=$(basename "$sample")

x_start_xvfb 1024x768x24
unset QT_QPA_PLATFORM

home_before=$(listing "$work/home")
sample_before=$(listing "$work/home/sample")

(cd "$work/home" && exec "$ludovan") > "$work/ludovan.log" 2>&1 &
x_started $!
form=$(x_window "Open a Game File" 150) || fail "no ludovan window: $(cat "$work/ludovan.log")"
sleep 0.5

# Dir1 (160,40 in the form) lists "/", the folders down to the launcher's, then its one
# subfolder: select the first row, go to the last with End, and enter it with Return.
xdotool mousemove --window "$form" 200 47 click 1
xdotool key End Return
sleep 0.5
# The first row of File1 (16,72) is the sample; then "Load" (32,200).
xdotool mousemove --window "$form" 60 81 click 1
sleep 0.3
x_keep_shot picked
xdotool mousemove --window "$form" 76 212 click 1

x_wait_for 150 xdotool search --classname xterm || fail "no xterm window"
term=$(xdotool search --classname xterm | head -n1)
x_wait_for 50 test -e "$work/home/sample/pagelot" || fail "no interpreter copy beside the story"
[ "${#story}" -gt 8 ] && { test -e "$work/home/sample/jizztsw.ppp" || fail "no short-name copy"; }
sleep 1.5
# There is no window manager: give the xterm the keyboard focus directly.
xdotool mousemove --window "$term" 200 150
xdotool windowfocus --sync "$term"
sleep 0.2
xdotool key space
sleep 0.5
for move in B INVENTORY LOOK; do
  xdotool type --delay 40 "$move"
  xdotool key Return
  sleep 0.5
done
x_keep_shot playing
xdotool type --delay 40 Q
xdotool key Return
sleep 0.3
xdotool type y
xdotool key Return
sleep 0.5
x_keep_shot quitting
xdotool key space

x_wait_for 100 sh -c "! xdotool search --classname xterm" || fail "the game did not end"
# Timer1 ticks once a second and tidies up once the game is over.
for _ in $(seq 50); do
  [ "$(listing "$work/home/sample")" = "$sample_before" ] && [ "$(listing "$work/home")" = "$home_before" ] && break
  sleep 0.1
done
x_keep_shot after
[ "$(listing "$work/home/sample")" = "$sample_before" ] || fail "the sample's folder changed: $(ls -A "$work/home/sample")"
[ "$(listing "$work/home")" = "$home_before" ] || fail "the launcher's folder changed: $(ls -A "$work/home")"
echo "played $story in xterm; both folders as before"
