# Shared by the end-to-end tests that drive real windows: the tools they need, a private Xvfb
# on a free display, waiting for windows, fail, and the clean-up at exit (the processes the
# test started, its work folder, a screenshot of a failed run). Sourced by bash scripts.

x_pids=()
x_work=
x_keep_work_on_failure=
x_failure_shot=
x_display=

# Skips the test (exit status 77) unless every tool named is on PATH.
x_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# Makes a fresh work folder (mktemp arguments may follow) into x_work, removed at exit, and
# keeps the settings of the programs run in it there; with
# --keep-on-failure it stays after a failed run for a look. Sets a variable: call it plainly,
# never in $(...).
x_make_work() {
  if [ "${1:-}" = --keep-on-failure ]; then
    x_keep_work_on_failure=1
    shift
  fi
  x_work=$(mktemp -d "$@")
  x_work=$(cd "$x_work" && pwd -P)
  # What the programs remember between sessions (the editor's panes) stays in the test's
  # folder: no run sees another's, nor the user's.
  export XDG_CONFIG_HOME=$x_work/config
}

# The process $1 is killed at exit unless x_ended names it first (once it has been waited for,
# its number may go to another process).
x_started() { x_pids+=("$1"); }
x_ended() {
  local pid kept=()
  for pid in "${x_pids[@]}"; do
    [ "$pid" = "$1" ] || kept+=("$pid")
  done
  x_pids=("${kept[@]}")
}

# Where the screen is kept when the test fails.
x_shot_on_failure() { x_failure_shot=$1; }

# A screenshot of the whole display into $1, when ImageMagick is there; never fails the test.
x_shot() {
  if command -v import > /dev/null; then import -window root "$1" 2> /dev/null || true; fi
}

# A screenshot SHOT_DIR/$1.png, when the caller asked for them by setting SHOT_DIR.
x_keep_shot() {
  if [ -n "${SHOT_DIR:-}" ]; then x_shot "$SHOT_DIR/$1.png"; fi
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
x_wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    if "$@" > /dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

x_not_running() { ! kill -0 "$1" 2> /dev/null; }

# Waits up to 10 s for the started program $1 (named $2, its output in the file $3) to end
# after its Quit, and fails unless it ended with status 0.
x_expect_quit() {
  local status=0
  x_wait_for 100 x_not_running "$1" || fail "$2 did not end after Quit"
  wait "$1" || status=$?
  x_ended "$1"
  [ "$status" -eq 0 ] || fail "$2 ended with status $status: $(cat "$3")"
}

# Waits up to $2 tenths of a second (10 s unless given) for a visible window whose name
# matches the pattern $1, and prints its id.
x_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The editor's status bar below its client area: WriteitWriteit::kStatusBarHeight pixels.
x_status_bar_height=24

# The height of window $1's menu bar: its whole height less its client area's, $2 pixels, and
# less the status bar below that. Places inside the client area are given from its top, so
# this is added to them.
x_menu_bar_height() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
  echo $((height - $2 - x_status_bar_height))
}

# Starts Xvfb with the screen $1 (WIDTHxHEIGHTxDEPTH) on a display number it picks itself, so
# tests running at once never share one, and exports DISPLAY. Needs x_work.
x_start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3> "$x_work/display" > "$x_work/xvfb.log" 2>&1 &
  x_started $!
  x_wait_for 200 test -s "$x_work/display" || fail "Xvfb did not start: $(cat "$x_work/xvfb.log")"
  x_display=":$(head -n1 "$x_work/display")"
  export DISPLAY=$x_display
}

# At exit, whatever ended the test: the failure screenshot, the started processes killed, the
# work folder removed; the test's exit status is kept.
x_finish() {
  local status=$? i
  if [ "$status" -ne 0 ] && [ -n "$x_failure_shot" ] && [ -n "$x_display" ]; then
    x_shot "$x_failure_shot"
    echo "screenshot: $x_failure_shot" >&2
  fi
  # The newest first: the programs under test before their X server.
  for ((i = ${#x_pids[@]} - 1; i >= 0; i--)); do
    kill "${x_pids[i]}" 2> /dev/null || true
  done
  if [ -n "$x_work" ] && { [ "$status" -eq 0 ] || [ -z "$x_keep_work_on_failure" ]; }; then
    rm -rf "$x_work"
  fi
  exit "$status"
}
trap x_finish EXIT
