#!/usr/bin/env bash
# The editor as a screen reader reads it: the real scrivano under its own Xvfb, with a D-Bus
# session and the AT-SPI bus, its accessibility tree read with pyatspi. In the main window,
# in every dialog and in every pane, each focusable control that shows has a name that is
# not only its value, and no Alt+letter is given twice (nor a letter twice in one menu);
# Tab walks the form in the order a paragraph is written.
#
#   e2e_accessibility.sh SCRIVANO SAMPLE
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb,
# xdotool, dbus-run-session, the AT-SPI bus or pyatspi is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$here/../../tests/support/atspi_tree.py
bus_launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3

# The whole test runs in a D-Bus session of its own.
if [ -z "${SCRIVANO_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session > /dev/null || { echo "skipped: dbus-run-session is not installed"; exit 77; }
  [ -x "$bus_launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
  "$python" -c 'import pyatspi' 2> /dev/null || { echo "skipped: pyatspi is not installed"; exit 77; }
  # The accessibility bus keeps its socket under XDG_RUNTIME_DIR: a folder of this run's
  # own, so that tests running at once never take each other's bus.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  status=0
  SCRIVANO_A11Y_SESSION=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR" 2> /dev/null || true  # the bus may still be leaving it
  exit "$status"
fi

source "$here/../../tests/support/x_session.sh"
scrivano=$1
sample=$2
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/a11y-failed.png"
x_start_xvfb 1280x800x24
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$bus_launcher" --launch-immediately > "$work/bus.log" 2>&1 &
x_started $!

window() { x_window "$1" || fail "no window named '$1'"; }
shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/$1.png"; fi; }
atspi() { "$python" "$tree" scrivano "$@"; }
failures=0
# The window named by the pattern $1 as a screen reader finds it; $2 names it in the report.
check() {
  sleep 0.8
  local found
  if ! found=$(atspi check "$1" 2>&1); then
    echo "$2:" >&2
    sed 's/^/  /' <<<"$found" >&2
    failures=$((failures + 1))
  fi
}
# Closes the dialog in front by Escape and gives the main window the keyboard again.
close_by_escape() {
  xdotool key Escape
  sleep 0.4
  xdotool windowfocus --sync "$main"
}

mkdir "$work/story"
cd "$work/story"
# The sample, with a paragraph nothing leads to: the map marks it with a finding.
"$python" - "$sample" story.adv <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
end = max(i for i, line in enumerate(lines) if line.startswith(b"#end"))
lines[end:end] = [b"* Lonely Attic", b"   Dust."]
open(sys.argv[2], "wb").write(b"\r\n".join(lines))
PY
"$scrivano" story.adv > "$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window ' - scrivano$')
atspi wait 20 || fail "scrivano is not on the accessibility bus"
xdotool windowfocus --sync "$main"

# A paragraph shown, its name typed into the selector (Alt+P) as an author would.
xdotool key alt+p
xdotool type --delay 30 "Cottage Kitchen"
sleep 0.5
shot a11y-main
check ' - scrivano$' "the main window"

# The Tab order: from the selector, the names one after another, round to the selector.
xdotool key alt+p
sleep 0.3
expected=("Restart Paragraph" "Delete Paragraph" "Paragraph text" "Game flag" "Object name for the list"
  "Pick-up list" "Drop list" 'Edit "Pick-Up" List' "Add entry to list" "Remove entry from list")
for letter in A B C D E F G H I J L K; do
  expected+=("Option $letter text" "Option $letter leads to" "Option $letter condition")
done
for row in 1 2 3 4; do expected+=("Usable object $row" "Usable object $row leads to"); done
expected+=("Game title" "Start point" "Compile Z5 file" "Compile EXE file" "Written paragraphs"
  "Unwritten paragraphs" "Test Current Version" "Test Last Saved Version" "Save" "New" "Quit" "Paragraph name")
atspi tabs ${#expected[@]} > "$work/tabs.jsonl"
order=$("$python" -c '
import json, sys
print("\n".join(json.loads(line)["name"] for line in open(sys.argv[1])))' "$work/tabs.jsonl")
wanted=$(printf '%s\n' "${expected[@]}")
if [ "$order" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$order") | sed 's/^/  /' >&2 || true
  echo "the Tab order is not the form's reading order (< expected, > found)" >&2
  failures=$((failures + 1))
fi

# The dialogs, each opened by its key and closed by Escape.
xdotool key F2
window '^Rename Paragraph$' > /dev/null
check '^Rename Paragraph$' "Rename Paragraph"
close_by_escape
xdotool key ctrl+h
window '^Find and Replace$' > /dev/null
shot a11y-find
check '^Find and Replace$' "Find and Replace"
close_by_escape
xdotool key ctrl+g
window '^Go to Paragraph$' > /dev/null
check '^Go to Paragraph$' "Go to Paragraph"
close_by_escape
xdotool key alt+f p
window '^Print Edition$' > /dev/null
check '^Print Edition$' "Print Edition"
close_by_escape
xdotool key alt+f t
window '^Story Settings$' > /dev/null
check '^Story Settings$' "Story Settings"
close_by_escape

xdotool key F7
window '^Check Spelling$' > /dev/null
check '^Check Spelling$' "Check Spelling"
close_by_escape

# The panes: the map standing alone, Check Story's findings, the findings and play panes.
xdotool key ctrl+m
window '^Story Map$' > /dev/null
check '^Story Map$' "the story map"
# Its boxes are items named by their paragraphs, with their findings as descriptions.
atspi dump > "$work/map.jsonl"
"$python" - "$work/map.jsonl" <<'PY' || failures=$((failures + 1))
import json, sys
boxes = [o for o in map(json.loads, open(sys.argv[1])) if o["window"] == "Story Map" and o["role"] == "list item"]
names = {o["name"] for o in boxes}
missing = {"Cottage Kitchen", "The Logbook", "Lamp Room", "Lonely Attic"} - names
if missing or len(boxes) < 20:
    sys.exit(f"the map's boxes read {len(boxes)} items; missing {sorted(missing)}")
attic = next(o for o in boxes if o["name"] == "Lonely Attic")
if "reach" not in attic["description"].lower():
    sys.exit(f"the box of a paragraph nothing leads to says {attic['description']!r}")
PY
xdotool windowfocus --sync "$main"
xdotool key alt+c c
window '^Check Story$' > /dev/null
check '^Check Story$' "Check Story"
xdotool windowfocus --sync "$main"
xdotool key F8
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key F6
sleep 1
shot a11y-panes
check ' - scrivano$|^Findings$|^Play$' "the main window with the findings and play panes"
# Last, the open dialog: abandoning it ends the editor.
xdotool windowfocus --sync "$main"
xdotool key ctrl+o
window '^Open a Game File$' > /dev/null
shot a11y-open
check '^Open a Game File$' "the open dialog"

[ "$failures" -eq 0 ] || fail "$failures windows a screen reader cannot read well"
echo "e2e: every window named for a screen reader, its letters unique, Tab in reading order"
