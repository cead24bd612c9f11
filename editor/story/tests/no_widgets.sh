#!/bin/bash
# The story document stands without Qt Widgets: no source of the folder includes a header
# of Qt Widgets' include folders, and the test program that links it needs no Widgets
# library.  Arguments: the story folder, the test program, Qt Widgets' include folders
# (";"-separated).
set -u
folder=$1 program=$2 includes=$3
status=0
IFS=';' read -r -a dirs <<<"$includes"
widgets_dirs=()
for d in "${dirs[@]}"; do
  [[ $d == *QtWidgets* ]] && widgets_dirs+=("$d")
done
if [ ${#widgets_dirs[@]} -eq 0 ]; then
  echo "no Qt Widgets include folder given" >&2
  exit 1
fi
while IFS= read -r line; do
  file=${line%%:*}
  header=$(sed -E 's/.*#include *[<"]([^>"]+)[>"].*/\1/' <<<"${line#*:}")
  for d in "${widgets_dirs[@]}"; do
    if [ -e "$d/$header" ] || [ -e "$d/${header#QtWidgets/}" ]; then
      echo "$file includes the Qt Widgets header $header" >&2
      status=1
    fi
  done
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include' "$folder" --include='*.h' --include='*.cpp')
if readelf -d "$program" | grep -q 'NEEDED.*Qt6Widgets'; then
  echo "$program links Qt Widgets" >&2
  status=1
fi
if ! readelf -d "$program" | grep -q 'NEEDED.*Qt6Core'; then
  echo "$program does not link Qt Core: is it the story document's test program?" >&2
  status=1
fi
exit $status
