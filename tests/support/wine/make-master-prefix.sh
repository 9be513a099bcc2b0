#!/usr/bin/env bash
# make-master-prefix.sh DIR: makes the booted Wine prefix the Windows tests clone, once per test
# run, without Wine's Mono and Gecko installers; an existing booted prefix is kept.
set -euo pipefail
prefix=$1
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  wineboot -i
fi
# Everything the boot started must have written its state before tests clone the prefix.
wineserver -w
test -f "$prefix/system.reg" || { echo "wineboot made no prefix at $prefix" >&2; exit 1; }
