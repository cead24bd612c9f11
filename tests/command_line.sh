#!/usr/bin/env bash
# The options every program has, run for real without a display: --help prints the usage
# on standard output and exits 0, --version the kit's version, an unknown option is refused
# with status 2; scrivano's headless commands start no window either.
# usage: command_line.sh PAGELOT SCRIVANO LUDOVAN VERSION SAMPLE_STORY
set -uo pipefail
pagelot=$1 scrivano=$2 ludovan=$3 version=$4 sample=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# No display of any kind, and nothing a terminal could give.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" </dev/null; }

for program in "$pagelot" "$scrivano" "$ludovan"; do
  name=$(basename "$program")
  out=$(run "$program" --help 2>/tmp/err.$$); status=$?
  [ "$status" -eq 0 ] || fail "$name --help exits $status"
  [[ "$out" == "usage: $name"* ]] || fail "$name --help prints: $out"
  [ -s /tmp/err.$$ ] && fail "$name --help writes to standard error: $(cat /tmp/err.$$)"
  out=$(run "$program" --version 2>/dev/null); status=$?
  [ "$status" -eq 0 ] || fail "$name --version exits $status"
  [ "$out" = "$name (gamebook kit) $version" ] || fail "$name --version prints: $out"
  err=$(run "$program" --no-such-option 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "$name --no-such-option exits $status"
  [[ "$err" == *"unknown option '--no-such-option'"* ]] || fail "$name --no-such-option says: $err"
done

work=$(mktemp -d)
trap 'rm -rf "$work" /tmp/err.$$' EXIT
cp "$sample" "$work/story.adv"
cd "$work"
out=$(run "$scrivano" --check story.adv 2>&1); status=$?
[ "$status" -eq 0 ] || fail "scrivano --check without a display exits $status: $out"
out=$(run "$scrivano" --stats story.adv 2>&1); status=$?
[ "$status" -eq 0 ] || fail "scrivano --stats without a display exits $status: $out"

# A story without its "#end" line is explained in plain words by the author's tools.
printf '#startHall\r\n* Hall\r\n   A hall.\r\n' >noend.adv
err=$(run "$scrivano" --check noend.adv 2>&1 >/dev/null); status=$?
[ "$status" -eq 2 ] || fail "scrivano --check of a story without #end exits $status"
[[ "$err" == 'noend.adv: The story file ends before its "#end" line'* ]] || fail "--check says: $err"

# --help after any command describes that command; a wrong sub-option is named.
for command in --compile --compile-exe --compile-glulx --web --check --walkthrough --map --stats --print --epub \
  --import-twee --export-twee; do
  out=$(run "$scrivano" "$command" --help 2>&1); status=$?
  [ "$status" -eq 0 ] || fail "scrivano $command --help exits $status"
  [[ "$out" == "usage: scrivano $command "* ]] || fail "scrivano $command --help prints: $out"
  [[ "$out" == *"  --help "*"show this help and exit"* ]] || fail "scrivano $command --help lists no options: $out"
  err=$(run "$scrivano" "$command" story.adv --frobnicate 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "scrivano $command story.adv --frobnicate exits $status"
  [[ "$err" == "scrivano $command: unknown option '--frobnicate'"* ]] || fail "scrivano $command --frobnicate says: $err"
done

[ "$failures" -eq 0 ] && echo "all options answered"
exit $((failures > 0))
