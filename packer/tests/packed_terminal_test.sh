#!/usr/bin/env bash
# A packed story in a real terminal: tmux runs the program with nothing in its
# environment but TERM and LANG, and the test reads the window back. The static curses
# finds the base system's terminfo entries; a terminal without an entry gets xterm's; a
# UTF-8 locale that is not installed still shows accented letters; a small window gets
# pagelot's message until it is made larger.
# Usage: packed_terminal_test.sh PACKER EXAMPLES_DIR
set -euo pipefail
packer=$1 examples=$2
what=
fail() { echo "FAIL: ${what:+$what: }$*" >&2; [ -n "${session:-}" ] && screen >&2; exit 1; }
command -v tmux >/dev/null || fail "tmux is not installed (scripts/setup.sh installs it)"
work=$(mktemp -d "${TMPDIR:-/tmp}/packed-terminal.XXXXXX")
# A tmux server of its own for each window: a server that is told to go may still take
# new sessions for a moment, and lose them.
socket=
sockets=0
session=
trap 'for ((n = 1; n <= sockets; n++)); do tmux -S "$work/tmux.$n" kill-server 2>/dev/null || true; done; rm -rf "$work"' EXIT
unset TMUX

# Packs a story file (the Z5 story only has to exist for the packer).
pack() {
  cp "$1" "$work/$2.adv"
  : >"$work/$2.z5"
  "$packer" "$work/$2.z5" >/dev/null
}
pack "$examples/lighthouse.adv" lighthouse
printf '#startCafe\r\n* Cafe\r\n   Caf\xe9 cr\xe8me \x04 na\xefve\r\n#win\r\n#end\r\n' >"$work/accents.src"
pack "$work/accents.src" accents
printf 'set -g status off\nset -g remain-on-exit on\n' >"$work/tmux.conf"

# start COLUMNS ROWS PROGRAM ENVIRONMENT...: a new window running the program alone.
start() {
  local columns=$1 rows=$2 program=$3
  shift 3
  [ -z "$socket" ] || tmux -S "$socket" kill-server 2>/dev/null || true
  sockets=$((sockets + 1))
  socket=$work/tmux.$sockets
  rm -f "$work/status"
  session=play
  # The sanitizer builds' options go along, so that their reports read as everywhere else.
  local sanitizers="" name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!name:-}" ] || sanitizers+=" $(printf '%q' "$name=${!name}")"
  done
  tmux -S "$socket" -f "$work/tmux.conf" new-session -d -s play -x "$columns" -y "$rows" -c "$work" \
    "env -i$sanitizers $* ./$program; echo \$? > status"
}
screen() { tmux -S "$socket" capture-pane -p -t play; }
keys() { tmux -S "$socket" send-keys -t play "$@"; }
# Waits (at most ten seconds) until the window shows the text.
waitFor() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "the window never showed: $1"
}
# Waits (at most ten seconds) for the program to end with the given status.
ended() {
  for _ in $(seq 200); do
    if [ -s "$work/status" ]; then
      [ "$(cat "$work/status")" = "$1" ] || fail "the program ended with status $(cat "$work/status")"
      return 0
    fi
    sleep 0.05
  done
  fail "the program did not end"
}
# Waits (at most ten seconds) until the window no longer shows the text.
gone() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.05
  done
  fail "the window still shows: $1"
}
# The game waits for a key at its title screen, as on a terminal, and plays on after one.
titleThenStory() {
  waitFor "Press any key..."
  screen | grep -qF "Command summary:" || fail "no title screen"
  sleep 0.3
  screen | grep -qF "A) Read the logbook" && fail "the title screen did not wait for a key (plain mode?)"
  keys Space
  waitFor "A) Read the logbook on the table"
}

# Entries every Debian system has, and a name no terminfo database knows (as kitty's or
# foot's on a system without their entries).
for term in tmux-256color xterm-256color linux vt100 no-such-terminal-256color; do
  what="TERM=$term"
  start 80 25 lighthouse TERM=$term LANG=C.UTF-8
  titleThenStory
  keys b BSpace A Enter  # the line editor: typed, taken back, retyped
  waitFor "The logbook lies open"
  waitFor "[Press any key for more..]"
  keys Space
  gone "[Press any key for more..]"
  keys Q Enter
  waitFor "Are you sure you want to quit? (y/n)"
  keys y Enter
  waitFor "Press any key to exit."
  keys Space
  ended 0
done

what="a UTF-8 locale that is not installed"
start 80 25 accents TERM=tmux-256color LANG=xx_XX.UTF-8
waitFor "Press any key..."
keys Space
waitFor "Café crème ♦ naïve"

what="a small window"
start 60 20 lighthouse TERM=tmux-256color LANG=C.UTF-8
# The message names the program by its own name, and the usual 80x24 is enough.
waitFor "lighthouse needs at least 80 columns by 24 rows"
screen | grep -qF "60 columns by 20 rows" || fail "the small window's size is not named"
tmux -S "$socket" resize-window -t play -x 80 -y 24
waitFor "Press any key..."
echo "the packed story plays in the terminal"
