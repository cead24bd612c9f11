#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: the sample story opened with a
# misspelling planted in its first paragraph's text ("secconds") and one in an option
# ("yrad"); both are underlined; F7 opens Check Spelling on the first with "seconds" to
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

scrivano=$1
sample=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
x_require Xvfb xdotool
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/spelling-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb

window() { x_window "$1" || fail "no window named '$1'"; }
shot() { if [ -n "${SHOTS_DIR:-}" ]; then x_shot "$SHOTS_DIR/spelling-$1.png"; fi; }
gone() { ! xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }

mkdir "$work/story"
cd "$work/story"
cp "$sample" lighthouse.adv
cp "${sample%.adv}.words" lighthouse.words
printf '[spelling]\nlanguage = en_GB\n' > lighthouse.settings
sed -i 's/^twelve seconds, and tonight/twelve secconds, and tonight/; s/^+Go out into the yard+/+Go out into the yrad+/' lighthouse.adv
grep -q secconds lighthouse.adv && grep -q yrad lighthouse.adv || fail "the misspellings were not planted"
cp "$sample" expected.adv

"$scrivano" lighthouse.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"
main=$(window '^lighthouse\.adv - scrivano$')
xdotool windowfocus --sync "$main"
sleep 0.5
keys() {
  xdotool windowfocus --sync "$main"
  xdotool key "$@"
  sleep 0.4
}

# The first paragraph shown, its wrong word underlined.
keys ctrl+g
go=$(window '^Go to Paragraph$')
xdotool windowfocus --sync "$go"
xdotool type --delay 30 "Cottage Kitchen"
xdotool key Return
x_wait_for 50 gone '^Go to Paragraph$' || fail "Go to Paragraph stayed open"
sleep 0.5
shot underlined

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
  fail "the saved story is not the sample with the word corrected"
}
keys ctrl+q
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"
echo "e2e: F7 found the planted word, Replace corrected it, and the saved story holds the correction"
