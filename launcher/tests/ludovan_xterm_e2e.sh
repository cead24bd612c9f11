#!/usr/bin/env bash
# ludovan end to end on a private X server: pick the sample story in the file list
# with xdotool, press "Load", play a few moves in the real xterm by typing into it,
# quit, and find the sample's folder and the launcher's folder as they were.
# Usage: ludovan_xterm_e2e.sh LUDOVAN SAMPLE.adv   (SHOT_DIR=dir keeps screenshots)
set -euo pipefail
ludovan=$(realpath "$1")
sample=$(realpath "$2")
for tool in Xvfb xterm xdotool; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
ludovan_pid=
cleanup() {
  [ -n "$ludovan_pid" ] && kill "$ludovan_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
shot() {
  if [ -n "${SHOT_DIR:-}" ] && command -v import > /dev/null; then import -window root "$SHOT_DIR/$1.png" || true; fi
}
# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    if "$@" > /dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Each file's name and checksum; a file that goes while it is listed shows as gone.
listing() { (cd "$1" && for f in $(ls -A | sort); do printf '%s %s\n' "$f" "$(cksum < "$f" 2> /dev/null || echo gone)"; done); }

mkdir -p "$work/home/sample"
cp "$sample" "$work/home/sample/"
story=$(basename "$sample")

# A display number that is free: Xvfb picks it and writes it to the descriptor.
exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

home_before=$(listing "$work/home")
sample_before=$(listing "$work/home/sample")

(cd "$work/home" && exec "$ludovan") > "$work/ludovan.log" 2>&1 &
ludovan_pid=$!
wait_for 150 xdotool search --name "Open a Game File" || fail "no ludovan window: $(cat "$work/ludovan.log")"
form=$(xdotool search --name "Open a Game File" | head -n1)
sleep 0.5

# Dir1 (160,40 in the form) lists "/", the folders down to the launcher's, then its one
# subfolder: select the first row, go to the last with End, and enter it with Return.
xdotool mousemove --window "$form" 200 47 click 1
xdotool key End Return
sleep 0.5
# The first row of File1 (16,72) is the sample; then "Load" (32,200).
xdotool mousemove --window "$form" 60 81 click 1
sleep 0.3
shot picked
xdotool mousemove --window "$form" 76 212 click 1

wait_for 150 xdotool search --classname xterm || fail "no xterm window"
term=$(xdotool search --classname xterm | head -n1)
wait_for 50 test -e "$work/home/sample/pagelot" || fail "no interpreter copy beside the story"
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
shot playing
xdotool type --delay 40 Q
xdotool key Return
sleep 0.3
xdotool type y
xdotool key Return
sleep 0.5
shot quitting
xdotool key space

wait_for 100 sh -c "! xdotool search --classname xterm" || fail "the game did not end"
# Timer1 ticks once a second and tidies up once the game is over.
for _ in $(seq 50); do
  [ "$(listing "$work/home/sample")" = "$sample_before" ] && [ "$(listing "$work/home")" = "$home_before" ] && break
  sleep 0.1
done
shot after
[ "$(listing "$work/home/sample")" = "$sample_before" ] || fail "the sample's folder changed: $(ls -A "$work/home/sample")"
[ "$(listing "$work/home")" = "$home_before" ] || fail "the launcher's folder changed: $(ls -A "$work/home")"
echo "played $story in xterm; both folders as before"
