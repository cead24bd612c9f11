#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool through the Edit menu's keys:
# a story opened as `scrivano STORY`; F2 renames the paragraph that three options, a
# usable object and a divert lead to, and Ctrl+S saves a file that differs only in those
# names; Ctrl+Z and Ctrl+S give back the first file byte for byte; an unused paragraph
# deleted with the window's button comes back with Ctrl+Z, and so does a Replace All
# (Ctrl+H); five paragraphs viewed with Ctrl+G, then Ctrl+Q leaves without a question and
# the story file is still the first one.
#
#   e2e_story_edits.sh SCRIVANO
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
x_shot_on_failure "${SHOTS_DIR:-$work}/edits-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb

shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/edits-$1.png"; fi; }
same() { cmp -s "$1" "$2" || { diff <(tr -d '\r' < "$1") <(tr -d '\r' < "$2") >&2 || true; fail "$3"; }; }
# The working file holds (or lacks) the line $1; waits up to 5 s for it.
working_holds() { grep -q -x -F -- "$1"$'\r' wqr.ppp; }
working_lacks() { ! working_holds "$1"; }
# A second argument says what did not happen.
wait_holding() { x_wait_for 50 working_holds "$1" || fail "${2:+$2: }the working file does not hold '$1'"; }
wait_lacking() { x_wait_for 50 working_lacks "$1" || fail "the working file still holds '$1'"; }

# Cellar is led to by three options (one with a condition), a usable object and a divert;
# nothing leads to Garden; "lantern" stands in texts, an option and as an object.
mkdir "$work/story"
cd "$work/story"
printf '%s\r\n' "#startHall" \
  "* Hall" "   A dusty hall. A lantern hangs by the door." ">LANTERN" \
  "+Go down the stairs+Cellar" "+Open the trapdoor+Cellar~LANTERN" "+Walk to the kitchen+Kitchen" \
  "* Kitchen" "   A cold kitchen with a hook for a lantern." \
  "+Take the back stairs+Cellar" "+Back to the hall+Hall" ":LANTERN:Cellar" \
  "* Well" "   You fall down the well." "#divCellar" \
  "* Cellar" "   Dark and damp." "+Jump into the well+Well" "+Climb up to the hall+Hall" \
  "* Garden" "   A garden nobody visits." "+Back inside+Hall" \
  "#endcellar" >s.adv
cp s.adv first.adv
sed 's/+Cellar/+Vault/; s/:Cellar/:Vault/; s/^#divCellar/#divVault/; s/^\* Cellar/* Vault/' first.adv >renamed.adv

"$scrivano" s.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window '^s\.adv - scrivano$')
xdotool windowfocus --sync "$main"
sleep 0.5

caption() { xdotool getwindowname "$main"; }

# F2 on Cellar: the dialog holds the name, selected; Vault typed over it.
go_to Cellar
keys F2
rename=$(window '^Rename Paragraph$')
xdotool windowfocus --sync "$rename"
xdotool type --delay 30 "Vault"
sleep 0.2
shot rename-dialog
xdotool key Return
wait_holding "* Vault"
[ "$(caption)" = "s.adv* - scrivano" ] || fail "the caption after the rename is '$(caption)'"
shot renamed
keys ctrl+s
x_wait_for 50 cmp -s s.adv renamed.adv || true
same renamed.adv s.adv "after the rename and Ctrl+S the story file is not the first one with Cellar named Vault"
[ "$(caption)" = "s.adv - scrivano" ] || fail "the caption after Ctrl+S is '$(caption)'"

# Ctrl+Z goes back past the save; Ctrl+S writes the first file again.
keys ctrl+z
wait_holding "* Cellar" "Ctrl+Z did not undo the rename"
[ "$(caption)" = "s.adv* - scrivano" ] || fail "the caption after undoing past the save is '$(caption)'"
keys ctrl+s
x_wait_for 50 cmp -s s.adv first.adv || true
same first.adv s.adv "after Ctrl+Z and Ctrl+S the story file is not byte for byte the first one"
shot rename-undone

# Delete Paragraph on Garden (the button at 136,64 below the menu bar), the question
# answered OK; Ctrl+Z brings it back.
go_to Garden
cp wqr.ppp before-delete.ppp
menu=$(x_menu_bar_height "$main" 535)
xdotool mousemove --window "$main" $((136 + 52)) $((64 + 12 + menu)) click 1
question=$(window '^Warning!$')
sleep 0.3
shot delete-question
xdotool windowfocus --sync "$question"
xdotool key Return
wait_lacking "* Garden"
shot deleted
keys ctrl+z
wait_holding "* Garden" "Ctrl+Z did not undo the delete"
same before-delete.ppp wqr.ppp "after Ctrl+Z the working file is not as before the delete"
shot delete-undone

# Ctrl+H: "lantern" replaced by "torch" everywhere with Replace All (Alt+L, then its question
# answered); the dialog closed,
# Ctrl+Z takes it back.
cp wqr.ppp before-replace.ppp
keys ctrl+h
find=$(window '^Find and Replace$')
xdotool windowfocus --sync "$find"
sleep 0.3
xdotool type --delay 30 "lantern"
xdotool key Tab
xdotool type --delay 30 "torch"
xdotool key Return  # Find All, the default button: the results listed
sleep 0.5
shot find-results
# Replace All by its letter; it first says how many matches it will replace, and Enter
# agrees.
xdotool key alt+l
sleep 0.5
shot replace-question
working_holds "   A dusty hall. A torch hangs by the door." && fail "Replace All replaced before it asked"
xdotool key Return
wait_holding "   A dusty hall. A torch hangs by the door."
sleep 0.3
shot replaced
grep -q -i lantern wqr.ppp && fail "Replace All left a 'lantern' in the working file"
xdotool key Escape
sleep 0.3
keys ctrl+z
wait_holding "   A dusty hall. A lantern hangs by the door." "Ctrl+Z did not undo the Replace All"
same before-replace.ppp wqr.ppp "after Ctrl+Z the working file is not as before the Replace All"
[ "$(caption)" = "s.adv - scrivano" ] || fail "the caption after the undo is '$(caption)'"

# Five paragraphs viewed, then Ctrl+Q: no question, and the story file as it was.
for name in Hall Kitchen Well Cellar Garden; do
  go_to "$name"
  shot "view-$name"
done
[ "$(caption)" = "s.adv - scrivano" ] || fail "the caption after viewing is '$(caption)'"
keys ctrl+q
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
same first.adv s.adv "after viewing and Ctrl+Q the story file is not byte for byte the first one"
echo "e2e: rename, undo, delete, Replace All and Ctrl+Q kept the story as it should be"
