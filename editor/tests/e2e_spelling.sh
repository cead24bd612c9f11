#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: the sample story opened with a
# misspelling planted in its first paragraph's text ("secconds") and one in an option
# ("yrad"), and an invented name in another option ("Quorblewick"); all three are
# underlined; a right-click on the name and "A" (Add to Story Dictionary) put it in the
# story's word list and its underline goes; F7 opens Check Spelling on the first with "seconds" to
# change it to, Enter replaces it, and the same for the option; the check then finds nothing
# more (the story's word list knows its names, its settings say British English); Ctrl+S
# saves a story file that differs from the sample only in the corrections.
#
#   e2e_spelling.sh SCRIVANO SAMPLE.adv
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1
sample=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/spelling-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb

shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/spelling-$1.png"; fi; }

mkdir "$work/story"
cd "$work/story"
cp "$sample" lighthouse.adv
cp "${sample%.adv}.words" lighthouse.words
printf '[spelling]\nlanguage = en_GB\n' > lighthouse.settings
sed -i 's/^+Read the logbook on the table+/+Read the Quorblewick log+/' lighthouse.adv
cp lighthouse.adv expected.adv
sed -i 's/^twelve seconds, and tonight/twelve secconds, and tonight/; s/^+Go out into the yard+/+Go out into the yrad+/' lighthouse.adv
grep -q secconds lighthouse.adv && grep -q yrad lighthouse.adv && grep -q Quorblewick lighthouse.adv ||
  fail "the misspellings were not planted"

"$scrivano" lighthouse.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window '^lighthouse\.adv - scrivano$')
xdotool windowfocus --sync "$main"
sleep 0.5

# The first paragraph shown, its wrong word underlined.
keys ctrl+g
go=$(window '^Go to Paragraph$')
xdotool windowfocus --sync "$go"
xdotool type --delay 30 "Cottage Kitchen"
xdotool key Return
x_wait_for 50 gone '^Go to Paragraph$' || fail "Go to Paragraph stayed open"
sleep 0.5
shot underlined

# The name's context menu, from its option field (OptionBox(0) at 8,232 in the form).
menu=$(x_menu_bar_height "$main" 535)
xdotool mousemove --window "$main" $((8 + 62)) $((232 + 10 + menu)) click 3
sleep 0.6
shot context-menu
xdotool key a
x_wait_for 50 grep -q -x Quorblewick lighthouse.words || fail "Add to Story Dictionary did not write the word list"
[ "$(sort lighthouse.words | tr '\n' ' ')" = "Harker Porthkerry Quorblewick Treloar " ] ||
  fail "the word list holds: $(cat lighthouse.words)"
sleep 0.3
shot added

keys F7
check=$(window '^Check Spelling$')
sleep 0.5
shot check-dialog
xdotool windowfocus --sync "$check"
xdotool key Return  # Replace, the default button, with the guess in "Change to"
x_wait_for 50 grep -q -F "twelve seconds, and tonight" wqr.ppp || fail "Replace did not reach the working file"
sleep 0.5
shot check-option
xdotool windowfocus --sync "$check"
xdotool key Return
x_wait_for 50 grep -q -F "+Go out into the yard+" wqr.ppp || fail "Replace did not correct the option"
sleep 0.5
shot check-complete
xdotool key Escape
x_wait_for 30 gone '^Check Spelling$' || fail "Check Spelling stayed open"

keys ctrl+s
x_wait_for 50 cmp -s lighthouse.adv expected.adv || true
cmp -s lighthouse.adv expected.adv || {
  diff <(tr -d '\r' < expected.adv) <(tr -d '\r' < lighthouse.adv) >&2 || true
  fail "the saved story is not the sample with the words corrected"
}
keys ctrl+q
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
echo "e2e: the context menu added a name to the word list, F7 found the planted words, Replace corrected them, and the saved story holds the corrections"
