#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: F8 (View > Findings) docks the
# findings pane beside the form of the sample; the first option of the starting paragraph
# emptied and stored (Ctrl+S) leaves "The Logbook" unreachable, and the pane lists it
# within a second; Ctrl+Z takes the finding away again.
#
#   e2e_findings.sh SCRIVANO SAMPLE
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# With a D-Bus session of its own, the pane's announcements are heard over AT-SPI too. The
# accessibility bus keeps its socket under XDG_RUNTIME_DIR: a folder of this run's own, so
# that tests running at once never take each other's bus.
if [ -z "${FINDINGS_DBUS:-}" ] && command -v dbus-run-session >/dev/null &&
   /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  status=0
  FINDINGS_DBUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR" 2> /dev/null || true  # the bus may still be leaving it
  exit "$status"
fi
source "$here/../../tests/support/x_session.sh"
atspi=$here/../../tests/support/atspi_tree.py

scrivano=$1
sample=$2
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/findings-failed.png"
x_start_xvfb 1920x1080x24
export QT_QPA_PLATFORM=xcb
export SCRIVANO_FINDINGS_LOG=$work/findings.txt
[ -z "${FINDINGS_DBUS:-}" ] || export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

window() { x_window "$1" || fail "no window named '$1'"; }
shot() { [ -z "${SHOTS_DIR:-}" ] || import -window root "$SHOTS_DIR/$1"; }
unreachable() { grep -q 'paragraph "The Logbook" is never shown' "$work/findings.txt" 2>/dev/null; }
reachable() { test -s "$work/findings.txt" && ! unreachable; }
# Milliseconds until the test holds, polled every 20 ms; fails after $1 ms.
within() {
  local limit=$1 begun now
  shift
  begun=$(date +%s%N)
  while :; do
    "$@" && break
    now=$(date +%s%N)
    [ $(((now - begun) / 1000000)) -lt "$limit" ] || return 1
    sleep 0.02
  done
  now=$(date +%s%N)
  echo $(((now - begun) / 1000000))
}

mkdir "$work/story"
cd "$work/story"
cp "$sample" story.adv
# The screen-reader listener is there before the editor starts: the editor asks the bus for
# its listeners when it starts, while one that comes later is told to it in its own time,
# which under load can be after the event the test listens for.
if [ -n "${FINDINGS_DBUS:-}" ]; then
  /usr/bin/python3 "$atspi" scrivano listen object:property-change:accessible-name 180 >"$work/names.txt" 2>"$work/names.log" &
  listener=$!
  x_started "$listener"
  x_wait_for 300 grep -q listening "$work/names.log" || fail "the screen-reader listener did not start: $(cat "$work/names.log")"
fi
"$scrivano" story.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)  # before the status bar comes with the pane
xdotool key F8
x_wait_for 50 test -s "$work/findings.txt" || fail "the findings pane checked nothing"
grep -q '^Nothing found\.$' "$work/findings.txt" || fail "the sample has findings: $(cat "$work/findings.txt")"

# The starting paragraph, its first option's text emptied: the option is stored no more.
xdotool key ctrl+g
x_window '^Go to Paragraph$' >/dev/null || fail "no Go to Paragraph dialog"
xdotool type --delay 30 "Cottage Kitchen"
xdotool key Return
sleep 0.5
xdotool mousemove --window "$main" $((8 + 80)) $((232 + 9 + menu)) click 1
xdotool key ctrl+a BackSpace
sleep 0.3
shot findings-before-store.png
xdotool key ctrl+s
took=$(within 1000 unreachable) || fail "the pane did not list \"The Logbook\" as unreachable within a second: $(cat "$work/findings.txt")"
echo "the unreachable paragraph listed ${took} ms after the store"
sleep 0.3
shot findings-unreachable.png
if [ -n "${FINDINGS_DBUS:-}" ]; then
  x_wait_for 100 grep -q '"name": "0 errors, 1 warning, 0 notes' "$work/names.txt" ||
    fail "no screen reader heard the new counts: $(cat "$work/names.txt" "$work/names.log")"
  kill "$listener" 2> /dev/null || true
  echo "the new counts announced over AT-SPI"
fi

xdotool key ctrl+z
took=$(within 1000 reachable) || fail "the finding stayed after Ctrl+Z: $(cat "$work/findings.txt")"
echo "the finding gone ${took} ms after Ctrl+Z"
sleep 0.3
shot findings-undone.png

xdotool key ctrl+s
sleep 0.5
xdotool windowraise "$main"
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
grep -q '^+Read the logbook on the table+The Logbook' story.adv || fail "the undone option is not in the saved story"
echo "the findings pane followed the store and its undo"
