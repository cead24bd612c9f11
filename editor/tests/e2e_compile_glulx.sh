#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: the sample story opened,
# "Compilation > Compile to Glulx file" chosen from the menu bar, the message answered;
# the real Inform compiler then writes the Glulx game beside the story, and emglken
# plays it to the win with the sample's walkthrough.
#
#   e2e_compile_glulx.sh SCRIVANO SAMPLE.adv WALKTHROUGH NODE GLK_PLAY
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$(realpath "$1")
sample=$(realpath "$2")
walkthrough=$(realpath "$3")
node=$4
glk_play=$(realpath "$5")
x_require Xvfb xdotool
command -v inform > /dev/null || fail "the Inform compiler \"inform\" is not installed"
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/compile-glulx-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb


mkdir "$work/story"
cd "$work/story"
cp "$sample" story.adv
"$scrivano" story.adv > "$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)

# The "Compilation" menu in the menu bar (after "File", "Edit" and "View"), then its third entry (22 pixels apart).
xdotool mousemove --window "$main" 160 $((menu / 2)) click 1
sleep 0.5
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/compile-glulx-menu.png"
xdotool mousemove --window "$main" 185 $((menu + 51)) click 1
box=$(window '^Compilation Complete$')
sleep 0.3
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/compile-glulx-done.png"
xdotool windowfocus --sync "$box"
xdotool key Return

# The build goes on in the background after the message.
x_wait_for 300 test -s story.ulx || fail "no story.ulx: $(cat "$work/scrivano.log")"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Compilation Failed$' 2> /dev/null || true)" ] ||
  fail "the build failed: $(cat "$work/scrivano.log")"
[ -s advgame.h ] && [ -s maingame.if ] || fail "advgame.h or maingame.if missing"

"$node" "$glk_play" story.ulx < "$walkthrough" > "$work/play.out" 2>&1 || fail "emglken: $(cat "$work/play.out")"
grep -q "which from Harker is the highest praise there is." "$work/play.out" || fail "no win: $(cat "$work/play.out")"
grep -q "Glulx edition: " "$work/play.out" || fail "not the Glulx edition: $(head -20 "$work/play.out")"

xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
echo "e2e: Compile to Glulx file built the sample, and emglken won it"
