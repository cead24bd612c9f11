#!/usr/bin/env bash
# The help command of an installed scrivano: F1 in its real window under Xvfb opens the
# current directory's "manulia.html" when there is one, else the installed manual. A
# stand-in xdg-open first on PATH records what it was asked to open.
# Usage: installed_help_test.sh BUILD_DIR [SCREENSHOT.png]
set -eu
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/x_session.sh"
build=$1
shot=${2:-}
x_require Xvfb xdotool
x_make_work "${TMPDIR:-/tmp}/kit-help.XXXXXX"
stage=$x_work

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
usr=$stage/root/usr

mkdir "$stage/fakebin"
cat >"$stage/fakebin/xdg-open" <<EOS
#!/bin/sh
printf '%s\n' "\$@" >"$stage/opened.tmp" && mv "$stage/opened.tmp" "$stage/opened"
EOS
chmod +x "$stage/fakebin/xdg-open"

x_start_xvfb 1024x768x24
unset QT_QPA_PLATFORM

# Presses F1 in a fresh editor started in folder $1; sets opened to what xdg-open was given.
press_f1() {
  rm -f "$stage/opened"
  cd "$1"
  PATH="$stage/fakebin:$PATH" QT_QPA_PLATFORM=xcb "$usr/bin/scrivano" lighthouse.adv >"$stage/editor.log" 2>&1 &
  editor=$!
  x_started "$editor"
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$editor" | head -n1) ||
    { cat "$stage/editor.log" >&2; fail "no editor window"; }
  sleep 0.5
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers F1
  x_wait_for 100 test -f "$stage/opened" || fail "F1 started no viewer"
  [ -z "$shot" ] || x_shot "$shot"
  kill "$editor"; wait "$editor" 2>/dev/null || true
  x_ended "$editor"
  opened=$(cat "$stage/opened")
}

# One folder for each editor, so that neither finds the other's working file.
mkdir "$stage/story" "$stage/story-with-manual"
cp "$usr/share/gamebook-kit/examples/lighthouse.adv" "$stage/story/"
cp "$usr/share/gamebook-kit/examples/lighthouse.adv" "$stage/story-with-manual/"
echo "<html></html>" >"$stage/story-with-manual/manulia.html"

press_f1 "$stage/story"
[ "$opened" = "$usr/share/gamebook-kit/manulia.html" ] || fail "opened \"$opened\", not the installed manual"
press_f1 "$stage/story-with-manual"
[ "$opened" = "$stage/story-with-manual/manulia.html" ] || fail "opened \"$opened\", not the current directory's manual"
echo "F1 opens the installed manual, or the current directory's when it has one"
