#!/usr/bin/env bash
# The real scrivano under its own Xvfb, driven with xdotool: "File > Print Edition..." on
# the sample story; the dialog's Print writes the PDF beside the story, its report shows in
# the dialog, and pdftotext finds section 1 with the story's first words in it.
#
#   e2e_print_edition.sh SCRIVANO SAMPLE_STORY
#
# SHOTS_DIR (optional): where the screenshots are kept. Exit status 77 (skipped) when Xvfb
# or xdotool is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/scrivano_x.sh"

scrivano=$1 sample=$2
x_require Xvfb xdotool pdftotext
x_make_work --keep-on-failure
work=$x_work
x_shot_on_failure "${SHOTS_DIR:-$work}/print-failed.png"
x_start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb


mkdir "$work/story"
cd "$work/story"
cp "$sample" lighthouse.adv
"$scrivano" lighthouse.adv >"$work/scrivano.log" 2>&1 &
editor_pid=$!
x_started "$editor_pid"

main=$(window ' - scrivano$')
xdotool windowfocus --sync "$main"
menu=$(x_menu_bar_height "$main" 535)

# "File", then down past New, Open, Revert to Saved, Save, Save As and the two Twee
# entries to Print Edition...
xdotool mousemove --window "$main" 20 $((menu / 2)) click 1
sleep 0.5
xdotool key Down Down Down Down Down Down Down Down Return
dialog=$(window '^Print Edition$')
xdotool windowfocus --sync "$dialog"
sleep 0.3
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/print-dialog.png"
xdotool key Return  # Print, the default button
x_wait_for 100 test -s lighthouse.pdf || fail "no lighthouse.pdf after Print"
sleep 0.5
[ -n "${SHOTS_DIR:-}" ] && import -window root "$SHOTS_DIR/print-report.png"
xdotool key Escape
sleep 0.3
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" $((744 + 24)) $((496 + 16 + menu)) click 1  # Quit
x_expect_quit "$editor_pid" scrivano "$work/scrivano.log"

[ -s lighthouse.numbers ] || fail "no lighthouse.numbers"
pdftotext lighthouse.pdf book.txt
grep -q "You wake with your cheek on the kitchen table" book.txt || fail "section 1 is not in the PDF"
echo "e2e: Print Edition wrote the sample as a PDF"
