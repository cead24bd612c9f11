#!/bin/sh
# Installs the kit into a staging folder (DESTDIR) and runs the installed programs from
# there, away from the build tree: pagelot wins the sample story, scrivano --compile
# builds it with the installed "maingame.if", and the files all lie where they belong.
# Usage: staging_install_test.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d "${TMPDIR:-/tmp}/kit-stage.XXXXXX")
stage=$(cd "$stage" && pwd -P)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" || {
  cat "$stage/install.log" >&2
  fail "cmake --install"
}
usr=$stage/root/usr
kit=$usr/share/gamebook-kit
for f in bin/pagelot bin/scrivano bin/pagelot-pack libexec/gamebook-kit/pagelot-player share/gamebook-kit/maingame.if share/gamebook-kit/manulia.html \
         share/gamebook-kit/web-template.html \
         share/gamebook-kit/examples/lighthouse.adv share/gamebook-kit/examples/lighthouse.walkthrough \
         share/applications/pagelot.desktop share/applications/scrivano.desktop \
         share/mime/packages/gamebook-kit.xml share/icons/hicolor/scalable/apps/pagelot.svg \
         share/icons/hicolor/scalable/apps/scrivano.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-gamebook-story.svg \
         share/man/man6/pagelot.6.gz share/man/man1/scrivano.1.gz share/man/man1/pagelot-pack.1.gz \
         share/doc/gamebook-kit/copyright share/doc/gamebook-kit/changelog.gz; do
  [ -f "$usr/$f" ] || fail "not installed: /usr/$f"
done
[ -x "$usr/bin/pagelot" ] && [ -x "$usr/bin/scrivano" ] || fail "programs not executable"
# Nothing of the build tree beside the installed programs.
[ "$(ls "$usr/bin" | sort | tr '\n' ' ')" = "pagelot pagelot-pack scrivano " ] ||
  [ "$(ls "$usr/bin" | sort | tr '\n' ' ')" = "ludovan pagelot pagelot-pack scrivano " ] ||
  fail "unexpected files in /usr/bin: $(ls "$usr/bin")"

# The launcher, when built, comes with its entry, icon and manual page.
if [ -e "$usr/bin/ludovan" ]; then
  for f in share/applications/ludovan.desktop share/icons/hicolor/scalable/apps/ludovan.svg share/man/man6/ludovan.6.gz; do
    [ -f "$usr/$f" ] || fail "not installed: /usr/$f"
  done
fi

# pagelot plays the sample in plain mode, from its folder and, as the desktop entry
# starts it, by a whole path with blanks from another folder.
mkdir "$stage/play" "$stage/elsewhere" "$stage/my stories"
cp "$kit/examples/lighthouse.adv" "$kit/examples/lighthouse.walkthrough" "$stage/play/"
cp "$kit/examples/lighthouse.adv" "$stage/my stories/"
for story in lighthouse.adv "$stage/my stories/lighthouse.adv"; do
  case $story in /*) cd "$stage/elsewhere" ;; *) cd "$stage/play" ;; esac
  status=0
  "$usr/bin/pagelot" "$story" <"$stage/play/lighthouse.walkthrough" >"$stage/play.out" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "pagelot $story: exit status $status"
  grep -q "which from Harker is the highest praise there is." "$stage/play.out" || fail "pagelot $story: no win"
  grep -q "Press any key to exit." "$stage/play.out" || fail "pagelot $story: no end"
done

# scrivano --compile in a folder without "maingame.if" takes the installed one.
mkdir "$stage/compile"
cp "$kit/examples/lighthouse.adv" "$stage/compile/"
cd "$stage/compile"
status=0
"$usr/bin/scrivano" --compile lighthouse.adv >"$stage/compile.out" 2>&1 || status=$?
cat "$stage/compile.out"
[ "$status" -eq 0 ] || fail "scrivano --compile: exit status $status"
[ -s lighthouse.z5 ] || fail "no lighthouse.z5"
cmp -s maingame.if "$kit/maingame.if" || fail "maingame.if is not the installed copy"
[ -s advgame.h ] || fail "no advgame.h"
# The compiled story plays to the same win.
if [ -x /usr/games/dfrotz ]; then
  /usr/games/dfrotz -m -q -w 255 lighthouse.z5 <"$stage/play/lighthouse.walkthrough" >"$stage/z5.out" 2>&1 || true
  grep -q "highest praise" "$stage/z5.out" || fail "dfrotz: the compiled story did not win"
fi

# scrivano --compile-exe packs with the installed packer and player, and the program
# plays alone.
mkdir "$stage/exe" "$stage/exe/alone"
cp "$kit/examples/lighthouse.adv" "$stage/exe/"
cd "$stage/exe"
status=0
"$usr/bin/scrivano" --compile-exe lighthouse.adv >"$stage/exe.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "scrivano --compile-exe: exit status $status: $(cat "$stage/exe.out")"
grep -qF "packed into the program \"$stage/exe/lighthouse\"" "$stage/exe.out" ||
  fail "the installed packer made no program: $(cat "$stage/exe.out")"
[ ! -e lighthouse.z5 ] && [ ! -e exer.bat ] || fail "the packed program was built through Inform"
cp lighthouse alone/
cd alone
env -i ./lighthouse <"$stage/play/lighthouse.walkthrough" >"$stage/exe-play.out" 2>&1 || fail "the packed program failed"
grep -q "highest praise" "$stage/exe-play.out" || fail "the packed program did not win"

# scrivano --web fills the installed page template.
cd "$stage/compile"
status=0
"$usr/bin/scrivano" --web lighthouse.adv >"$stage/web.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$stage/web.out"; fail "scrivano --web: exit status $status"; }
[ -s lighthouse.html ] || fail "no lighthouse.html"
head -c 15 lighthouse.html | grep -q '<!DOCTYPE html>' || fail "lighthouse.html is not the kit's page"
echo "staged install plays, compiles, packs and publishes the sample"
