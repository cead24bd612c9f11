#!/usr/bin/env bash
# "scrivano --reached" on the checker's bench stories beside "scrivano --check" on the
# same file: the rooms of gen_rooms (100 rooms, 13 and 15 objects taken and left again:
# 0.8 and 3.3 million states; the paragraph asked for is Room 50, where every set of
# objects can be carried) and gen_story's 10,000 paragraphs (Para10): seconds, peak
# memory and the sets found.
#
#   bench/checker/reached.sh BUILD_DIR [WORK_DIR]
#
# OBJECTS (default "13 15") changes the rooms stories; BUILD=0 uses the programs already built.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [WORK_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
work=${2:-$build/bench-reached}
objects=${OBJECTS:-13 15}

[ "${BUILD:-1}" = 0 ] || cmake --build "$build" --target scrivano gen_rooms gen_story maxrss >/dev/null
scrivano=$build/editor/scrivano
rooms=$build/bench/checker/gen_rooms
gen=$build/bench/gen_story
maxrss=$build/bench/interpreter/maxrss

mkdir -p "$work"
cd "$work"
: >empty.txt
echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

# One timed run of scrivano with these arguments: its seconds and peak KiB.
run() {
  local begin end peak
  begin=$(date +%s.%N)
  peak=$("$maxrss" empty.txt "$scrivano" "$@" || true)
  end=$(date +%s.%N)
  awk -v b="$begin" -v e="$end" -v p="$peak" 'BEGIN { printf "%.2f %d\n", e - b, p }'
}

printf "%-16s %-10s %10s %10s %10s %10s %8s\n" story paragraph check_s reached_s check_MB reached_MB sets
measure() {
  local story=$1 paragraph=$2 cs cp rs rp sets
  read -r cs cp < <(run --check "$story")
  read -r rs rp < <(run --reached "$story" "$paragraph")
  sets=$("$scrivano" --reached "$story" "$paragraph" | sed -n '1s/.* with \([0-9]*\) different.*/\1/p')
  awk -v s="$story" -v p="$paragraph" -v cs="$cs" -v cp="$cp" -v rs="$rs" -v rp="$rp" -v n="${sets:-0}" 'BEGIN {
    printf "%-16s %-10s %10.2f %10.2f %10.0f %10.0f %8d\n", s, p, cs, rs, cp / 1024, rp / 1024, n }'
}
for k in $objects; do
  "$rooms" 100 "$k" "rooms$k.adv"
  measure "rooms$k.adv" "Room 50"
done
"$gen" 10000 1 story10000.adv
measure story10000.adv Para10
