#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: on the sample, F6 opens the
# play pane; three options are played by their letters; the text of the paragraph the play
# stands at is changed and stored, and the pane shows the new text without starting again;
# Shift+F6 on a later paragraph makes the pane stand there with the walkthrough's objects.
# The pane tells where it stands through SCRIVANO_PLAY_LOG.
#
#   e2e_play_pane.sh SCRIVANO SAMPLE
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
# A D-Bus session of its own, so that the pane is read over AT-SPI as a screen reader reads it.
# The accessibility bus keeps its socket under XDG_RUNTIME_DIR: a folder of this run's own,
# so that tests running at once never take each other's bus.
if [ -z "${PLAY_E2E_BUS:-}" ] && command -v dbus-run-session > /dev/null; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  status=0
  PLAY_E2E_BUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR" 2> /dev/null || true  # the bus may still be leaving it
  exit "$status"
fi
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"
atspi_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/support" && pwd)/atspi_tree.py

scrivano=$1
sample=$2
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/play-failed.png"
x_start_xvfb 1920x1080x24
export QT_QPA_PLATFORM=xcb
export SCRIVANO_PLAY_LOG=$work/play.txt
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
reads_atspi=
if [ -n "${PLAY_E2E_BUS:-}" ] && /usr/bin/python3 -c 'import pyatspi' 2> /dev/null; then reads_atspi=1; fi
shot() { [ -z "${SHOTS_DIR:-}" ] || import -window root "$SHOTS_DIR/$1.png"; }

log_has() { grep -qF -- "$1" "$work/play.txt" 2> /dev/null; }
wait_log() { x_wait_for 50 log_has "$1" || fail "${2:+$2: }the pane does not show '$1'"; }

mkdir "$work/story"
cd "$work/story"
cp "$sample" story.adv
# The screen-reader listener is there before the editor starts: the editor asks the bus for
# its listeners when it starts, while one that comes later is told to it in its own time,
# which under load can be after the event the test listens for.
if [ -n "$reads_atspi" ]; then
  /usr/bin/python3 "$atspi_tree" scrivano listen object:text-changed:insert 180 > "$work/events.json" 2> "$work/listen.log" &
  listener=$!
  x_started "$listener"
  x_wait_for 300 grep -q listening "$work/listen.log" || fail "the screen-reader listener did not start: $(cat "$work/listen.log")"
fi
"$scrivano" story.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
sleep 0.5

# F6: the pane beside the form, the keyboard on its first option.
keys F6
wait_log "at: Cottage Kitchen" "F6"
wait_log "A) Read the logbook on the table"
shot play-opened
# What a screen reader meets: the option buttons by letter and text, the transcript's text,
# the keyboard on the first option.
if [ -n "$reads_atspi" ]; then
  /usr/bin/python3 "$atspi_tree" scrivano wait 20 || fail "scrivano is not on the accessibility bus"
  /usr/bin/python3 "$atspi_tree" scrivano dump > "$work/tree.json"
  grep -q '"role": "push button", "name": "Option A: Read the logbook on the table"' "$work/tree.json" ||
    fail "no button named 'Option A: Read the logbook on the table'"
  grep -q '"name": "Play transcript".*You wake with your cheek on the kitchen table' "$work/tree.json" ||
    fail "the transcript's text is not readable"
  /usr/bin/python3 "$atspi_tree" scrivano focused | grep -q '"name": "Option A: Read the logbook on the table"' ||
    fail "F6 did not bring the keyboard to the first option: $(/usr/bin/python3 "$atspi_tree" scrivano focused)"
else
  echo "note: no D-Bus session or pyatspi, the accessibility tree is not read"
fi
# The logbook (and back), the lantern (and back), Harker's coat (and back); the first
# move's new text is told to screen readers as text added to the transcript.
keys a
if [ -n "$reads_atspi" ]; then
  x_wait_for 100 grep -q '"name": "Play transcript", "text": ".*The logbook lies open where you left it' "$work/events.json" ||
    fail "the new text was not told to screen readers: $(head -c 400 "$work/events.json")"
  kill "$listener" 2> /dev/null || true
fi
keys b
keys b
wait_log "inputs: 3" "three letters"
wait_log "carried: -WARNED, LANTERN, MATCHES, KEY"
wait_log "at: Cottage Kitchen"
shot play-three-moves

# The paragraph the play stands at gets a new sentence, stored by Save.
go_to "Cottage Kitchen"
menu=$(x_menu_bar_height "$main" 535)
xdotool mousemove --window "$main" $((400 + 196)) $((88 + 60 + menu)) click 1
sleep 0.2
xdotool key ctrl+End
xdotool type --delay 30 " The gulls are silent."
sleep 0.3
xdotool mousemove --window "$main" $((640 + 24)) $((496 + 16 + menu)) click 1  # Save
wait_log "The gulls are silent." "the store"
log_has "inputs: 3" || fail "the play started again after the store"
log_has "notice: " || true
shot play-after-store

# Shift+F6 on the oil store, which only the key opens.
go_to "Oil Store"
shot play-oil-store-shown
grep -c "OILCAN" wqr.ppp > "$work/before-f6.txt" || true
keys shift+F6
grep -c "OILCAN" wqr.ppp > "$work/after-f6.txt" || true
wait_log "at: Oil Store" "Shift+F6"
log_has "KEY" || fail "the pane does not carry the key at the oil store"
grep -q '^carried: .*KEY' "$work/play.txt" || fail "the key is not carried: $(head -3 "$work/play.txt")"
wait_log "You take it, and the weight of it is a comfort."
shot play-from-here

xdotool windowfocus --sync "$main"
xdotool windowraise "$main"
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
sleep 0.5
# The story was saved above, so Quit asks nothing more.
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
echo "ok: the play pane followed three moves, a store and Play from Here"
