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
# The web edition: emscripten builds the page's engine; the page is tested in chromium.
packages+=(emscripten chromium)
# Glulx builds are played in tests by Debian's glulxe (under tmux) besides emglken (npm).
packages+=(glulxe)
# The story map in the editor lays out with Graphviz's own library.
packages+=(libgraphviz-dev)
# Twine 2 HTML is read with libxml2's HTML parser.
packages+=(libxml2-dev)
# The printed gamebook: Cairo and Pango for the PDF, libzip for the EPUB; poppler-utils
# and epubcheck read what they write, in tests.
packages+=(libcairo2-dev libpango1.0-dev libzip-dev poppler-utils epubcheck)
# One parser holds every command's options, their help and their usage errors.
packages+=(libcli11-dev)
# Spelling: Hunspell and the system's dictionaries for the kit's five languages.
packages+=(libhunspell-dev hunspell-en-us hunspell-en-gb hunspell-de-de-frami hunspell-fr hunspell-it hunspell-es)
# The hunspell program: "hunspell -l" is what the spelling benchmark measures itself against.
packages+=(hunspell)
# xwininfo (x11-utils) tells the panes' end-to-end run where each window stands.
packages+=(x11-utils)
# The editor's own words in other languages (Qt Linguist), and Qt's own dialogs' words.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The editor read as a screen reader reads it: AT-SPI on a D-Bus session, read from Python.
packages+=(at-spi2-core dbus-x11 python3-pyatspi)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

# Node.js and npm run the test tools of package.json; a machine that already has them
# (from another source than Debian) keeps its own.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}"

# The npm test tools, exactly as package-lock.json pins them.
cd "$(dirname "$0")/.."
# DAISY Ace checks the EPUB in Debian's chromium: puppeteer must not fetch a browser of its own.
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
