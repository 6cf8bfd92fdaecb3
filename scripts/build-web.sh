#!/bin/sh
# Builds the browser version into build-web/site/: the page, the wasm module and its loader, the
# manifest and its icons, the game's face and the service worker that keeps them all for
# offline play.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
need_packages $WEB_PACKAGES
# Debian's Emscripten finds its JavaScript optimizer's parser only in Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build-web -j "$(jobs)" --target roomlock_web

site=build-web/site
page=src/app/web/site
rm -rf "$site"
mkdir -p "$site"
cp "$page"/index.html "$page"/manifest.webmanifest "$page"/icon.svg build-web/roomlock.js \
  build-web/roomlock.wasm "$site"/
# Home screens want pictures, not drawings: the icon at the sizes phones ask for.
for size in 192 512; do
  rsvg-convert -w $size -h $size "$page"/icon.svg -o "$site"/icon-$size.png
done
fonts=/usr/share/fonts/truetype/comfortaa
cp "$fonts"/Comfortaa-Regular.ttf "$site"/comfortaa-regular.ttf
cp "$fonts"/Comfortaa-Bold.ttf "$site"/comfortaa-bold.ttf
# A phone that has the game keeps the cache of its build: a new build is a new cache.
version=$(cat "$site"/* | sha256sum | cut -c1-12)
sed "s/^const VERSION = \"dev\";/const VERSION = \"$version\";/" \
  "$page"/service-worker.js >"$site"/service-worker.js
echo "site: $site (build $version)"
