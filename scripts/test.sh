#!/usr/bin/env bash
# Installs the dependencies, builds the kit and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
cd ..

# --- Hardening: the sanitizer suite and the fuzz targets -----------------------------
# The whole suite again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan): any report stops the program at once and fails the test that ran it.
scripts/sanitize.sh
# Every fuzz target for a short bounded time on top of its corpus (build-fuzz).
scripts/fuzz.sh all "${FUZZ_SECONDS:-20}"
