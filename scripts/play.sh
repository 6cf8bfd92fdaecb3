#!/bin/sh
# Installs what is missing, builds and starts the game. Options after the script's name are
# passed to build/roomlock.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
need_packages $BUILD_PACKAGES
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(jobs)" --target roomlock
exec build/roomlock "$@"
