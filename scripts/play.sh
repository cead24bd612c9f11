#!/usr/bin/env bash
# Installs the dependencies, builds the kit and plays the sample story in the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd examples
exec ../build/interpreter/pagelot lighthouse.adv
