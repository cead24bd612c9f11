#!/usr/bin/env bash
# Builds the kit with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan and
# runs the whole test suite there. Any sanitizer report ends its program, so the test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer_env.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DKIT_SANITIZE=ON
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
