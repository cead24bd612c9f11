#!/usr/bin/env bash
# The sample story packed by the real "scrivano --compile-exe" (the kit's packer packs the
# story as saved: no Inform on PATH, no Z5 story), the program copied alone into an empty
# folder and played there with an empty environment: the walkthrough wins as in pagelot,
# byte for byte but for the title screen's heading, which is the story's title;
# SAVE and RESTORE work there; the program needs no shared library. And a Jzexe on PATH
# is still the packer, exactly as before.
# Usage: packed_sample_test.sh SCRIVANO PAGELOT EXAMPLES_DIR STATIC(ON|OFF)
set -euo pipefail
scrivano=$1 pagelot=$2 examples=$3 static=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/packed-sample.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v inform >/dev/null || fail "the Inform compiler \"inform\" is not installed (scripts/setup.sh installs it)"

# The build, as an author runs it from a script.
mkdir "$work/book"
cp "$examples/lighthouse.adv" "$work/book/"
cd "$work/book"
# Only the kit's programs on PATH: no inform, no Jzexe.
mkdir "$work/bin"
ln -s "$(dirname "$(readlink -f "$scrivano")")/../packer/pagelot-pack" "$work/bin/pagelot-pack" 2>/dev/null || true
PATH="$work/bin:/usr/bin/nonexistent" "$scrivano" --compile-exe lighthouse.adv >"$work/build.out" 2>&1 ||
  fail "scrivano --compile-exe: $(cat "$work/build.out")"
grep -qx "Compilation to EXE completed." "$work/build.out" || fail "no completed message: $(cat "$work/build.out")"
grep -qF "packed into the program \"$work/book/lighthouse\"" "$work/build.out" ||
  fail "the message does not say where the program went: $(cat "$work/build.out")"
[ ! -e lighthouse.z5 ] || fail "a Z5 story was built, which the packed program does not use"
[ ! -e exer.bat ] || fail "exer.bat was written, with no Jzexe to run"

# Alone in an empty folder, with nothing in the environment, not even PATH.
mkdir "$work/alone"
cp lighthouse "$work/alone/"
cd "$work/alone"
play() { env -i PATH= ./lighthouse; }
status=0
play <"$examples/lighthouse.walkthrough" >"$work/packed.out" 2>"$work/packed.err" || status=$?
[ "$status" -eq 0 ] || fail "the packed program exits $status: $(cat "$work/packed.err")"
grep -q "which from Harker is the highest praise there is." "$work/packed.out" || fail "the walkthrough did not win"
[ ! -s "$work/packed.err" ] || fail "the packed program wrote to standard error: $(cat "$work/packed.err")"
(cd "$work/book" && "$pagelot" lighthouse.adv <"$examples/lighthouse.walkthrough" 2>&1 |
  sed -e 's/^        PAGELOT $/        keeper/' -e 's/^       ---------$/       --------/' >"$work/pagelot.out") || true
cmp -s "$work/pagelot.out" "$work/packed.out" || fail "the packed program does not play as pagelot does:
$(diff "$work/pagelot.out" "$work/packed.out" | head -20)"
[ "$(ls)" = "lighthouse" ] || fail "the game left files behind: $(ls)"

# Saved there under the story's default name, tied to the story inside by its length;
# restored by a second run, which plays the rest of the walkthrough to the win.
mapfile -t moves <"$examples/lighthouse.walkthrough"
half=12
{ printf '%s\n' "${moves[@]:0:half}"; printf 'SAVE\n\nQ\ny\n'; } | play >"$work/save.out" 2>&1 || fail "SAVE run: $(tail -5 "$work/save.out")"
grep -q "Saved as keeper.sav" "$work/save.out" || fail "no save: $(tail -5 "$work/save.out")"
[ "$(head -1 keeper.sav | tr -d '\r')" = " $(stat -c %s "$examples/lighthouse.adv") " ] ||
  fail "the save is not tied to the story's length: $(head -1 keeper.sav | od -c | head -2)"
{ printf 'RESTORE\n\n'; printf '%s\n' "${moves[@]:half}"; } | play >"$work/restore.out" 2>&1 ||
  fail "RESTORE run: $(tail -5 "$work/restore.out")"
grep -q "Loaded from keeper.sav successful." "$work/restore.out" || fail "no restore: $(tail -5 "$work/restore.out")"
grep -q "which from Harker is the highest praise there is." "$work/restore.out" || fail "the restored game did not win"
# The same save restores in pagelot on the story file itself.
cp "$examples/lighthouse.adv" "$work/alone/"
printf 'RESTORE\n\nQ\ny\n' | "$pagelot" lighthouse.adv >"$work/pagelot-restore.out" 2>&1 || true
grep -q "Loaded from keeper.sav successful." "$work/pagelot-restore.out" || fail "pagelot does not restore the packed game's save"

# Nothing to load at run time: no dynamic section, no program interpreter.
if [ "$static" = ON ]; then
  ldd_out=$(ldd ./lighthouse 2>&1 || true)
  [[ $ldd_out == *"not a dynamic executable"* || $ldd_out == *"statically linked"* ]] || fail "ldd lists: $ldd_out"
  ! readelf -d ./lighthouse | grep -q NEEDED || fail "the program needs libraries: $(readelf -d ./lighthouse | grep NEEDED)"
  ! readelf -l ./lighthouse | grep -q INTERP || fail "the program names a program interpreter"
  # Where the system lets us: a root file system that holds the program and /proc alone,
  # with no C library, no terminfo, nothing else at all.
  if unshare --mount --pid --fork true 2>/dev/null; then
    mkdir -p "$work/root/proc" "$work/root/play"
    cp lighthouse "$work/root/play/"
    status=0
    unshare --mount --pid --fork sh -c 'mount -t proc proc "$0/proc" && cd "$0/play" && exec chroot "$0" /play/lighthouse' \
      "$work/root" <"$examples/lighthouse.walkthrough" >"$work/root.out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "in an empty root the program exits $status: $(tail -3 "$work/root.out")"
    grep -q "which from Harker is the highest praise there is." "$work/root.out" || fail "no win in an empty root"
  else
    echo "note: no mount namespaces here, so the run in an empty root file system was left out"
  fi
fi

# With a Jzexe on PATH (a stand-in that records how it was called) everything stays as
# it was: exer.bat starts Jzexe with the Z-code path, and the kit's packer is not used.
mkdir "$work/tools" "$work/jz"
printf '#!/bin/sh\nprintf "[%%s]\\n" "$0" "$@" > "%s/jzexe.log"\n' "$work" >"$work/tools/Jzexe"
chmod +x "$work/tools/Jzexe"
cp "$examples/lighthouse.adv" "$work/jz/"
cd "$work/jz"
PATH="$work/tools:$PATH" "$scrivano" --compile-exe lighthouse.adv >"$work/jz.out" 2>&1 || fail "with Jzexe: $(cat "$work/jz.out")"
[ "$(sed -n 2p exer.bat)" = "'Jzexe' 'lighthouse.z5' #"$'\r' ] || fail "exer.bat with Jzexe: $(sed -n 2p exer.bat)"
[ "$(cat "$work/jzexe.log")" = "[$work/tools/Jzexe]
[lighthouse.z5]" ] || fail "Jzexe was called as: $(cat "$work/jzexe.log")"
[ ! -e lighthouse ] || fail "the kit's packer ran although Jzexe is there"
grep -q "packed into the program" "$work/jz.out" && fail "a program is claimed with Jzexe: $(cat "$work/jz.out")"
echo "the packed sample plays alone"
