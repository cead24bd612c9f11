#!/bin/sh
# The desktop entries pass desktop-file-validate, and once the MIME description is
# installed (into a temporary XDG_DATA_HOME) xdg-mime knows story files by their ".adv"
# name and by their "#start" line, and opens them with the kit's programs.
# Usage: desktop_test.sh PACKAGING_SOURCE_DIR
set -eu
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate xdg-mime update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
for entry in "$src"/desktop/*.desktop; do
  out=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: $out"
  [ -z "$out" ] || fail "$entry: $out"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kit-mime.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# A desktop-less session of our own, so xdg-mime uses the shared MIME database.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID XDG_DATA_DIRS
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
mkdir -p "$HOME" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
xdg-mime install --mode user "$src/gamebook-kit.xml" || fail "xdg-mime install"
[ -f "$XDG_DATA_HOME/mime/application/x-gamebook-story.xml" ] || fail "the type is not in the database"

cd "$tmp"
printf '#startHall\r\n* Hall\r\n   A hall.\r\n#win\r\n#endhall\r\n' >story.adv
cp story.adv story-without-extension
printf 'not a story\r\n' >notes.adv
printf '#startHall\r\n' >'Story With Blanks.ADV'
printf 'just text\n' >letter.txt
type_of() { xdg-mime query filetype "$1"; }
while IFS='|' read -r file expected; do
  got=$(type_of "$file")
  [ "$got" = "$expected" ] || fail "$file: $got, expected $expected"
done <<'EOS'
story.adv|application/x-gamebook-story
story-without-extension|application/x-gamebook-story
notes.adv|application/x-gamebook-story
Story With Blanks.ADV|application/x-gamebook-story
letter.txt|text/plain
EOS

# With the entries installed, story files open in the kit's programs.
cp "$src"/desktop/*.desktop "$XDG_DATA_HOME/applications/"
update-desktop-database "$XDG_DATA_HOME/applications"
for program in scrivano pagelot; do
  grep -q "^application/x-gamebook-story=.*$program.desktop" "$XDG_DATA_HOME/applications/mimeinfo.cache" ||
    fail "$program.desktop does not open story files"
done
default=$(xdg-mime query default application/x-gamebook-story)
case $default in scrivano.desktop | pagelot.desktop) ;; *) fail "default application: \"$default\"" ;; esac
echo "desktop entries valid; story files known as application/x-gamebook-story, opened by $default"
