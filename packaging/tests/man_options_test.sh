#!/bin/bash
# Every option a program accepts, as its own --help lists it (and, for scrivano, every
# command's --help), is described in the program's manual page.
# Usage: man_options_test.sh MAN_SOURCE_DIR PAGELOT SCRIVANO LUDOVAN PAGELOT_PACK
set -uo pipefail
dir=$1 pagelot=$2 scrivano=$3 ludovan=$4 pack=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@" </dev/null 2>&1; }

# The options of help text: the first word of each row that begins with "  --".
options_of() { sed -n 's/^  \(--[a-z][a-z0-9-]*\).*/\1/p'; }
# An option as a manual page writes it: every "-" as "\-".
in_page() { grep -qF -- "$(printf '%s' "$1" | sed 's/-/\\-/g')" "$2"; }

check() {  # PAGE HELP-TEXT WHO
  local page=$1 help=$2 who=$3 option
  [ -n "$(printf '%s\n' "$help" | options_of)" ] || fail "$who --help lists no options: $help"
  for option in $(printf '%s\n' "$help" | options_of); do
    in_page "$option" "$page" || fail "$who: $option is not in $(basename "$page")"
  done
}

check "$dir/pagelot.6" "$(run "$pagelot" --help)" pagelot
check "$dir/ludovan.6" "$(run "$ludovan" --help)" ludovan
check "$dir/pagelot-pack.1" "$(run "$pack" --help)" pagelot-pack
top=$(run "$scrivano" --help)
check "$dir/scrivano.1" "$top" scrivano
for command in $(printf '%s\n' "$top" | options_of); do
  case $command in --help | --version | --screenshot) continue ;; esac
  check "$dir/scrivano.1" "$(run "$scrivano" "$command" --help)" "scrivano $command"
done

[ "$failures" -eq 0 ] && echo "every option is in its manual page"
exit $((failures > 0))
