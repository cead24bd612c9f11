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

scrivano=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=
editor_pid=

finish() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "${SHOTS_DIR:-$work}/check-failed.png" 2>/dev/null || true
    echo "screenshot: ${SHOTS_DIR:-$work}/check-failed.png" >&2
  fi
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ "$status" -eq 0 ] && rm -rf "$work"
  exit "$status"
}
trap finish EXIT

fail() {
  echo "e2e: $*" >&2
  exit 1
}

# Our own X server on a free display: Xvfb writes the number it took.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '\n' < "$work/display")"
export QT_QPA_PLATFORM=xcb

window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window named '$1'"
}

mkdir "$work/story"
cd "$work/story"
printf '%s\r\n' "#startHall" "* Hall" "   A hall." "+Out+Yard" "+Win+End" "* Attic" "   Dust." "+Back+Hall" \
  "* End" "   The end." "#win" "#endq" >s.adv
"$scrivano" s.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu=$((height - 535))

# The "Compilation" menu in the menu bar, then its third entry.
xdotool mousemove --window "$main" 80 $((menu / 2)) click 1
sleep 0.5
xdotool mousemove --window "$main" 105 $((menu + 51)) click 1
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
for _ in $(seq 100); do
  kill -0 "$editor_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$editor_pid" 2>/dev/null && fail "scrivano did not end after Quit"
wait "$editor_pid" || fail "scrivano ended with status $?: $(cat "$work/scrivano.log")"
editor_pid=

attic=$(tr -d '\r' < s.adv | sed -n '/^\* Attic$/,/^[*#]/p')
echo "$attic" | grep -q -x '   Dust. More.' || { cat -A s.adv >&2; fail "Attic was not the paragraph opened"; }
echo "e2e: Check Story listed the findings and opened Attic from one"
