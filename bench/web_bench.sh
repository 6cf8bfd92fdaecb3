#!/bin/sh
# Figures of the browser build: its transfer size and its time to the first frame in headless
# Chromium (bench/web_bench.mjs). Installs what is missing and builds the site first.
#   bench/web_bench.sh
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
need_packages $WEB_PACKAGES
need_web_test_modules
sh scripts/build-web.sh >/dev/null
exec node bench/web_bench.mjs
