#!/bin/sh
# The help command of an installed scrivano: F1 in its real window under Xvfb opens the
# current directory's "manulia.html" when there is one, else the installed manual. A
# stand-in xdg-open first on PATH records what it was asked to open.
# Usage: installed_help_test.sh BUILD_DIR [SCREENSHOT.png]
set -eu
build=$1
shot=${2:-}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
stage=$(mktemp -d "${TMPDIR:-/tmp}/kit-help.XXXXXX")
stage=$(cd "$stage" && pwd -P)
xvfb=""
editor=""
cleanup() {
  [ -n "$editor" ] && kill "$editor" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$stage"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
usr=$stage/root/usr

mkdir "$stage/fakebin"
cat >"$stage/fakebin/xdg-open" <<EOS
#!/bin/sh
printf '%s\n' "\$@" >"$stage/opened.tmp" && mv "$stage/opened.tmp" "$stage/opened"
EOS
chmod +x "$stage/fakebin/xdg-open"

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$stage/display" 2>"$stage/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$stage/display" ]; do
  i=$((i + 1)); [ $i -le 100 ] || fail "Xvfb did not start"; sleep 0.1
done
DISPLAY=:$(head -n1 "$stage/display")
export DISPLAY
unset QT_QPA_PLATFORM

# Presses F1 in a fresh editor started in folder $1; sets opened to what xdg-open was given.
press_f1() {
  rm -f "$stage/opened"
  cd "$1"
  PATH="$stage/fakebin:$PATH" QT_QPA_PLATFORM=xcb "$usr/bin/scrivano" lighthouse.adv >"$stage/editor.log" 2>&1 &
  editor=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$editor" | head -n1) ||
    { cat "$stage/editor.log" >&2; fail "no editor window"; }
  sleep 0.5
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers F1
  i=0
  while [ ! -f "$stage/opened" ]; do
    i=$((i + 1)); [ $i -le 100 ] || fail "F1 started no viewer"; sleep 0.1
  done
  [ -z "$shot" ] || import -window root "$shot" 2>/dev/null || true
  kill "$editor"; wait "$editor" 2>/dev/null || true
  editor=""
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
