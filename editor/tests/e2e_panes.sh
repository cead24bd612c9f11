#!/usr/bin/env bash
# The panes beside the form, with the real scrivano on a 1280x800 Xvfb driven by xdotool:
# with no pane the window is the form's size; "View > Story Map" opens the map standing
# alone beside the window, not over it, and a click on a box leaves the map in front and
# gives the form the keyboard;
# docked (a double-click on its title bar) the window grows and the form stays as it was;
# the next session opens the map docked again; floating again, the window is the form's
# size once more.
#
#   e2e_panes.sh SCRIVANO SAMPLE
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb,
# xdotool or xwininfo is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1
sample=$2
x_require Xvfb xdotool xwininfo
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/panes-failed.png"
x_start_xvfb 1280x800x24
export QT_QPA_PLATFORM=xcb
export SCRIVANO_MAP_PLACES=$work/places.txt
readonly form_width=802 form_height=535

# X, Y, WIDTH and HEIGHT of window $1 into the shell.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
shot() { if [ -n "${SHOTS_DIR:-}" ]; then import -window root "$SHOTS_DIR/$1.png"; fi; }
# Is window $1 above window $2? xwininfo lists the root's children top first.
above() {
  local order a b
  order=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }')
  a=$(grep -n -i "$(printf '0x%x' "$1")\$" <<<"$order" | cut -d: -f1 | head -n1)
  b=$(grep -n -i "$(printf '0x%x' "$2")\$" <<<"$order" | cut -d: -f1 | head -n1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}
start_editor() {
  "$scrivano" story.adv >"$work/scrivano-$1.log" 2>&1 &
  editor_pid=$!
  x_started "$editor_pid"
  main=$(window ' - scrivano$')
  sleep 0.5
}
quit_editor() {
  xdotool windowfocus --sync "$main"
  xdotool windowraise "$main"
  local menu
  menu=$(x_menu_bar_height "$main" "$form_height")
  xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
  x_expect_quit "$editor_pid" scrivano "$work/scrivano-$1.log"
}

mkdir "$work/story"
cd "$work/story"
cp "$sample" story.adv

# No pane: the form's size.
start_editor first
geometry "$main"
menu=$(x_menu_bar_height "$main" "$form_height")
[ "$WIDTH" -eq "$form_width" ] || fail "with no pane the window is $WIDTH wide, not $form_width"
main_height=$HEIGHT
shot panes-none

# The map stands alone beside the window.
xdotool windowfocus --sync "$main"
xdotool key ctrl+m
map=$(window '^Story Map$')
x_wait_for 100 test -s "$work/places.txt" || fail "the map drew no boxes"
sleep 0.5
geometry "$main"
main_x=$X main_w=$WIDTH
geometry "$map"
map_x=$X map_w=$WIDTH
[ "$main_w" -eq "$form_width" ] || fail "a map standing alone made the window $main_w wide"
if [ "$map_x" -lt $((main_x + main_w)) ] && [ $((map_x + map_w)) -gt "$main_x" ]; then
  fail "the map ($map_x, $map_w wide) stands over the window ($main_x, $main_w wide)"
fi
[ $((map_x + map_w)) -le 1280 ] || fail "the map runs off the screen: $map_x + $map_w"
shot panes-map-beside

# A click on a box opens its paragraph and leaves the map in front.
target=$(sed -n 3p "$work/places.txt")
xdotool mousemove --window "$map" "$(cut -f2 <<<"$target")" "$(cut -f3 <<<"$target")" click 1
sleep 0.8
above "$map" "$main" || fail "a click on a box brought the editor in front of the map"
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "after a click on a box the keyboard is not the form's"
shot panes-map-clicked

# Docked by a double-click on its title bar: the window grows, the form stays.
xdotool mousemove --window "$map" 60 8 click --repeat 2 --delay 80 1
sleep 1
xdotool search --onlyvisible --name '^Story Map$' >/dev/null 2>&1 && fail "the map still stands alone after docking"
geometry "$main"
[ "$WIDTH" -gt $((form_width + 300)) ] || fail "with the map docked the window is only $WIDTH wide"
[ "$WIDTH" -le 1280 ] || fail "with the map docked the window is $WIDTH wide, wider than the screen"
[ "$HEIGHT" -eq "$main_height" ] || fail "docking the map changed the window's height to $HEIGHT"
docked_width=$WIDTH
shot panes-map-docked
# The form's controls are where they were: a click on Quit still ends the editor.
quit_editor first

# The next session opens with the map docked, the window as wide as it was.
rm -f "$work/places.txt"
start_editor second
x_wait_for 100 test -s "$work/places.txt" || fail "the map was not open in the next session"
geometry "$main"
[ "$WIDTH" -eq "$docked_width" ] || fail "the next session's window is $WIDTH wide, not $docked_width"
shot panes-map-remembered

# Floating again (a double-click on the docked title bar): the window is the form's size.
xdotool mousemove --window "$main" $((form_width + 60)) $((menu + 8)) click --repeat 2 --delay 80 1
sleep 1
map=$(window '^Story Map$')
geometry "$main"
[ "$WIDTH" -eq "$form_width" ] && [ "$HEIGHT" -eq "$main_height" ] ||
  fail "with the map standing alone again the window is ${WIDTH}x$HEIGHT"
shot panes-map-floating-again
quit_editor second
echo "the panes stand beside the form and come back in the next session"
