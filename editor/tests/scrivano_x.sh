# What the editor's end-to-end runs do alike, sourced after tests/support/x_session.sh:
# find a window by its name, wait for one to go, press keys in the main window ($main),
# and show a paragraph with Go to Paragraph.
window() { x_window "$1" || fail "no window named '$1'"; }
gone() { ! xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }
keys() {
  xdotool windowfocus --sync "$main"
  xdotool key "$@"
  sleep 0.4
}
# Ctrl+G, the name typed, Enter: the paragraph is shown.
go_to() {
  keys ctrl+g
  local dialog
  dialog=$(window '^Go to Paragraph$')
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 30 "$1"
  xdotool key Return
  x_wait_for 50 gone '^Go to Paragraph$' || fail "Go to Paragraph stayed open for '$1'"
  sleep 0.3
}
