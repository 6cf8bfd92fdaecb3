#!/bin/sh
# Installs what is missing, builds, and runs every test: the formatting check, the unit tests
# and walkthroughs, the browser build played in headless Chromium, the native tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets briefly over
# their seed corpora (skipped, with a message, where clang cannot be had).
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
need_packages $BUILD_PACKAGES

echo "== formatting"
find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(jobs)"
ctest --test-dir build -j "$(jobs)" --output-on-failure

echo "== browser build and test"
need_packages $WEB_PACKAGES
need_web_test_modules
sh scripts/build-web.sh
# Every test has a time limit of its own; this one is for a browser that never starts at all.
timeout 1200 node --test tests/web/ || { echo "browser tests failed or ran past 20 minutes"; exit 1; }

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROOMLOCK_SANITIZE=ON \
  -DROOMLOCK_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$(jobs)"
ctest --test-dir build-sanitize -j "$(jobs)" --output-on-failure

echo "== fuzzing"
# Twelve seconds a target, under a minute for the four; bench-length runs: scripts/fuzz.sh 600.
sh scripts/fuzz.sh 12
