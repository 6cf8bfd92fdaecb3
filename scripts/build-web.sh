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
cp "$page"/index.html "$page"/manifest.webmanifest src/app/icon.svg "$page"/settings.txt \
  build-web/roomlock.js build-web/roomlock.wasm "$site"/
# Home screens want pictures, not drawings: the icon at the sizes phones ask for.
for size in 192 512; do
  rsvg-convert -w $size -h $size src/app/icon.svg -o "$site"/icon-$size.png
done
# A home screen that cuts icons to its own shape wants a maskable one: the same drawing on a
# ground of its own colour to the edges, shrunk into the middle circle that every shape keeps.
ground=$(sed -n 's/^ *<rect width="512" height="512" rx="[0-9]*" fill="\(#[0-9a-f]*\)".*/\1/p' \
  src/app/icon.svg)
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">"
  echo "<rect width=\"512\" height=\"512\" fill=\"$ground\"/>"
  echo "<g transform=\"translate(38.4 38.4) scale(0.85)\">"
  sed '1d;$d' src/app/icon.svg
  echo "</g></svg>"
} >build-web/icon-maskable.svg
rsvg-convert -w 512 -h 512 build-web/icon-maskable.svg -o "$site"/icon-maskable-512.png
# The game's face, cut to the letters a game in English shows and packed as WOFF2: a third of
# the whole face's download, gzipped. Any other letter comes from the next face, as natively.
# (index.html names the same ranges.)
letters="U+0020-007E,U+00A0-017F,U+2010-2044,U+20AC,U+2122,U+2190-2193,U+2212"
for weight in regular bold; do
  face=/usr/share/fonts/truetype/comfortaa/Comfortaa-$(echo $weight | sed 's/./\U&/').ttf
  pyftsubset "$face" --unicodes="$letters" --layout-features='*' --flavor=woff2 \
    --output-file="$site/comfortaa-$weight.woff2"
done
# A phone that has the game keeps the cache of its build: a new build is a new cache.
version=$(cat "$site"/* | sha256sum | cut -c1-12)
sed "s/^const VERSION = \"dev\";/const VERSION = \"$version\";/" \
  "$page"/service-worker.js >"$site"/service-worker.js
echo "site: $site (build $version)"
