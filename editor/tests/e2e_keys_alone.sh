#!/usr/bin/env bash
# A new story written with the keyboard alone: the real scrivano under its own Xvfb, every
# step an xdotool key press or typed text, never a click. The name is typed in the open
# dialog (Load by Alt+L); three paragraphs are written, the second and third opened from the
# option rows that lead to them (Ctrl+Enter); Hall has a pick-up, and its first option a
# condition. Then the story is saved (Ctrl+S), checked (Compilation > Check Story: Alt+C, C),
# a word replaced everywhere (Ctrl+H, Replace All by Alt+L, Enter to agree) and published as
# a web page (Alt+C, W); the story file must hold exactly the expected bytes, and the page
# must be there.
#
#   e2e_keys_alone.sh SCRIVANO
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
x_shot_on_failure "${SHOTS_DIR:-$work}/keys-failed.png"
x_start_xvfb 1280x800x24
export QT_QPA_PLATFORM=xcb

shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/$1.png"; fi; }
keys() {
  xdotool key --delay 60 "$@"
  sleep 0.3
}
type_text() {
  xdotool type --delay 25 "$1"
  sleep 0.3
}

mkdir "$work/story"
cd "$work/story"
"$scrivano" > "$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

# The open dialog: the name over "*.adv", then Load by its letter.
dialog=$(window '^Open a Game File$')
xdotool windowfocus --sync "$dialog"
keys alt+f ctrl+a
type_text "keys.adv"
keys alt+l
reminder=$(window '^scrivano$')  # a new story has no start point yet
xdotool windowfocus --sync "$reminder"
keys Return
main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
sleep 0.5

# Hall: its name, its text, two options (the first needs the lamp), the lamp picked up.
keys alt+p
type_text "Hall"
keys Return ctrl+2
type_text "A cold hall."
keys ctrl+3
type_text "Go down"
keys Tab ctrl+a
type_text "Cellar"
keys Tab ctrl+a
type_text "LAMP"
keys Tab
type_text "Go up"
keys Tab ctrl+a
type_text "Attic"
keys ctrl+5
type_text "lamp"
keys Return
shot keys-hall

# Cellar, opened from Hall's first option: it wins.
keys ctrl+3 ctrl+Return
type_text "A dark cellar. You win."
keys ctrl+6 Down
shot keys-cellar

# Attic, opened from Hall's second option: back to Hall.
keys ctrl+1 ctrl+a
type_text "Hall"
sleep 0.5
keys ctrl+3 Tab Tab Tab ctrl+Return
type_text "Dust."
keys ctrl+3
type_text "Climb down"
keys Tab ctrl+a
type_text "Hall"
# The story: its title and its start.
keys alt+i ctrl+a
type_text "keys"
keys alt+n H
shot keys-attic
keys ctrl+s
sleep 0.5

# Compilation > Check Story: the findings' window, closed by Escape.
keys alt+c c
findings=$(window '^Check Story$')
sleep 0.5
shot keys-check
xdotool windowfocus --sync "$findings"
keys Escape
xdotool windowfocus --sync "$main"

# Find and Replace: "cold" becomes "warm" everywhere, by Alt+L and Enter.
keys ctrl+h
find=$(window '^Find and Replace$')
xdotool windowfocus --sync "$find"
type_text "cold"
keys alt+p
type_text "warm"
keys alt+l
sleep 0.5
shot keys-replace-asked
keys Return
sleep 0.5
xdotool windowfocus --sync "$find"
keys Escape
xdotool windowfocus --sync "$main"
keys ctrl+s
sleep 0.5

# Compilation > Publish Web Page, its report closed by Enter.
keys alt+c w
published=$(window '^Web Page Published$' 300) || fail "no web page was published: $(cat "$work/scrivano.log")"
shot keys-published
xdotool windowfocus --sync "$published"
keys Return
xdotool windowfocus --sync "$main"
keys alt+q
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"

expected=$(printf '%s\r\n' "#startHall" "* Hall" "   A warm hall." ">LAMP" "+Go down+Cellar~LAMP" "+Go up+Attic" \
  "* Cellar" "   A dark cellar. You win." "#win" "* Attic" "   Dust." "+Climb down+Hall" "#endkeys" | od -An -c)
actual=$(od -An -c keys.adv)
if [ "$actual" != "$expected" ]; then
  echo "keys.adv holds:" >&2
  cat -A keys.adv >&2
  fail "the story written by keys is not as intended"
fi
[ -s keys.html ] || fail "the web page keys.html was not written"
echo "e2e: a story written, checked, replaced in and published by keys alone"
