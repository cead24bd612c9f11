#!/usr/bin/env bash
# Installs everything the kit needs to build, play and test, from Debian packages.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libncurses-dev tmux
  qt6-base-dev fonts-liberation2 xvfb xauth xterm xdotool
  inform6-compiler frotz
  hyperfine
  dpkg-dev lintian desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  mandoc man-db imagemagick
  graphviz
)
# Hardening: clang with its sanitizer and libFuzzer runtimes, llvm-symbolizer and
# llvm-cov for the sanitizer suite and the fuzz targets.
packages+=(clang-14 libclang-rt-14-dev llvm-14)
# Fault injection: strace kills the programs under test at chosen system calls.
packages+=(strace)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
