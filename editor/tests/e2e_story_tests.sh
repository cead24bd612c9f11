#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool, its status bar read over AT-SPI
# as a screen reader reads it: the sample opened with its walkthrough kept as a test
# ("Tests: 1 passed, 0 failed"); the kitchen's second option sent to another paragraph and
# the story saved: within a second the status bar says "Tests: 0 passed, 1 failed";
# Ctrl+T lists the failure, Accept New Result makes the test pass, and Ctrl+Z brings the
# failure back, the tests file as it was.
#
#   e2e_story_tests.sh SCRIVANO EXAMPLES_DIR
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb,
# xdotool, D-Bus or pyatspi is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1
examples=$2
x_require Xvfb xdotool dbus-run-session
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
# A D-Bus session of its own, for the accessibility bus. That bus keeps its socket under
# XDG_RUNTIME_DIR: a folder of this run's own, so that tests running at once never take each
# other's bus.
if [ -z "${STORY_TESTS_E2E_BUS:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  status=0
  STORY_TESTS_E2E_BUS=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR" 2> /dev/null || true  # the bus may still be leaving it
  exit "$status"
fi
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/story-tests-failed.png"
x_start_xvfb 1600x900x24
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/story-tests-$1.png"; fi; }

# Watches the status bar's story tests label (found by its description): each line read on
# standard input is a text to wait for, for at most a second from when the line is read;
# it answers "ok MS" or "timeout TEXT-SEEN".
cat > "$work/status_watch.py" << 'EOF'
import sys, time
import pyatspi

def find(obj, depth=0):
    if obj is None or depth > 12:
        return None
    if obj.description == "The story tests, played after every save":
        return obj
    for i in range(obj.childCount):
        found = find(obj.getChildAtIndex(i), depth + 1)
        if found is not None:
            return found
    return None

label = None
for _ in range(200):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "scrivano":
            label = find(app)
    if label is not None:
        break
    time.sleep(0.1)
if label is None:
    print("no label", flush=True)
    sys.exit(1)
print("ready", flush=True)
for line in sys.stdin:
    wanted = line.rstrip("\n")
    start = time.monotonic()
    while label.name != wanted and time.monotonic() - start < 1.0:
        time.sleep(0.02)
    if label.name == wanted:
        print("ok %d" % ((time.monotonic() - start) * 1000), flush=True)
    else:
        print("timeout %s" % label.name, flush=True)
EOF

mkdir "$work/story"
cd "$work/story"
cp "$examples/lighthouse.adv" .
"$scrivano" --walkthrough lighthouse.adv --save-test > /dev/null || fail "--save-test did not keep the walkthrough"
cp lighthouse.tests first.tests

"$scrivano" lighthouse.adv > "$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window '^lighthouse\.adv - scrivano$')
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)

coproc WATCH { /usr/bin/python3 "$work/status_watch.py"; }
x_started "$WATCH_PID"
read -r -t 30 answer <&"${WATCH[0]}" || fail "the status watcher did not start"
[ "$answer" = ready ] || fail "the status bar's story tests label was not found: $answer"
# Waits (a second at most) for the status bar to say $1.
expect_status() {
  echo "$1" >&"${WATCH[1]}"
  read -r -t 10 answer <&"${WATCH[0]}" || fail "the status watcher did not answer"
  case $answer in
    ok*) echo "status \"$1\" after ${answer#ok } ms" ;;
    *) fail "the status bar did not say \"$1\" within a second (it says \"${answer#timeout }\")" ;;
  esac
}
keys() {
  xdotool windowfocus --sync "$main"
  xdotool key "$@"
}
expect_status "Tests: 1 passed, 0 failed"
shot opened

# Cottage Kitchen shown (Ctrl+G), its second option ("Take the storm lantern") sent to The
# Yard instead (the target box of row 2 is at 200,256), the box left, and the story saved.
keys ctrl+g
go=$(window '^Go to Paragraph$')
xdotool windowfocus --sync "$go"
xdotool type --delay 30 "Cottage Kitchen"
xdotool key Return
sleep 0.8
xdotool mousemove --window "$main" $((200 + 40)) $((256 + 10 + menu)) click 1
xdotool key ctrl+a
xdotool type --delay 30 "The Yard"
xdotool key Tab
sleep 0.3
keys ctrl+s
expect_status "Tests: 0 passed, 1 failed"
grep -q -F '+Take the storm lantern from its hook+The Yard~@LANTERN' lighthouse.adv || fail "the saved story lacks the option's new target"
shot broken

# Ctrl+T lists the failure; Accept New Result (the button at the window's foot, left) on
# it, the first and chosen one.
keys ctrl+t
list=$(window '^Story Tests$')
sleep 0.5
shot failure-listed
xdotool windowfocus --sync "$list"
eval "$(xdotool getwindowgeometry --shell "$list" | sed -n 's/^HEIGHT=/list_height=/p')"
xdotool mousemove --window "$list" 70 $((list_height - 24)) click 1
expect_status "Tests: 1 passed, 0 failed"
cmp -s first.tests lighthouse.tests && fail "Accept New Result left the tests file as it was"
tr -d '\r' < lighthouse.tests | sed -n '3,4p' | grep -q -x '  paragraph: The Yard' ||
  fail "the accepted test does not expect The Yard after the first input: $(head -5 lighthouse.tests)"
caption=$(xdotool getwindowname "$main")
[ "$caption" = "lighthouse.adv - scrivano" ] || fail "Accept New Result marked the story itself changed: '$caption'"
shot accepted

# Ctrl+Z in the main window takes the accepted result back: the failure is back.
keys ctrl+z
expect_status "Tests: 0 passed, 1 failed"
cmp -s first.tests lighthouse.tests || fail "after Ctrl+Z the tests file is not as it was"
shot undone

# Back where the save left it: Ctrl+Q asks nothing.
keys ctrl+q
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
echo "e2e: the story tests ran after the save, Accept New Result took the new result, Ctrl+Z took it back"
