#!/usr/bin/env bash
# Builds the kit's Debian package with CPack into build/packages/ and checks it with
# lintian: errors fail the script, warnings are listed. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
rm -rf build/packages
(cd build && cpack -G DEB >/dev/null)
debs=(build/packages/*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: CPack made no package" >&2; exit 1; }
deb=${debs[0]}
if command -v lintian >/dev/null; then
  # lintian exits non-zero on errors; the tags are kept for the listing either way.
  status=0
  lintian --tag-display-limit 0 --display-level ">=info" "$deb" >build/packages/lintian.txt 2>&1 || status=$?
  if [ -s build/packages/lintian.txt ]; then
    echo "lintian on $(basename "$deb"):" >&2
    sed 's/^/  /' build/packages/lintian.txt >&2
  fi
  if grep -q '^E: ' build/packages/lintian.txt || [ "$status" -ne 0 ]; then
    echo "package.sh: lintian reports errors" >&2
    exit 1
  fi
else
  echo "package.sh: lintian is not installed; the package was not checked" >&2
fi
echo "$deb"
