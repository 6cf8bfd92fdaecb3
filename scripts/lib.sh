# Shared by the project's scripts: installs the Debian packages a step needs when missing.

# need_packages PACKAGE...: installs those of the packages that are not installed yet.
need_packages() {
  missing=""
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing="$missing $package"
  done
  [ -z "$missing" ] && return 0
  echo "installing:$missing"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing >/dev/null
}

# The packages every build needs.
BUILD_PACKAGES="cmake ninja-build g++ libgtest-dev libbenchmark-dev clang-format libsdl2-dev"
# Drawing (Cairo, Pango) and the faces the pictures are lettered in, emoji included.
BUILD_PACKAGES="$BUILD_PACKAGES pkg-config libcairo2-dev libpango1.0-dev fonts-comfortaa
  fonts-dejavu-core fonts-noto-color-emoji"
# The window's smoke test: a virtual X display, and the X test extension to click into it.
BUILD_PACKAGES="$BUILD_PACKAGES xvfb xauth libx11-dev libxtst-dev"
# The window's icon, drawn from its SVG by rsvg-convert when the build is set up.
BUILD_PACKAGES="$BUILD_PACKAGES librsvg2-bin"
# The promoted games: HTTPS, the feed's XML, its PNG and JPEG pictures; the tests' local HTTPS
# server, the certificates it is given and the picture files it serves (SDL2_image writes them).
BUILD_PACKAGES="$BUILD_PACKAGES libcurl4-openssl-dev libpugixml-dev libpng-dev libjpeg-dev
  libsdl2-image-dev openssl python3"

# The browser build (Emscripten; the icons drawn from their SVG by rsvg-convert, the face cut to
# size by pyftsubset), its tests and benchmark in headless Chromium (playwright-core from npm),
# and compare for its pictures.
WEB_PACKAGES="emscripten nodejs chromium python3 librsvg2-bin fonts-comfortaa fonttools
  python3-brotli fonts-noto-color-emoji imagemagick"

# need_web_test_modules: the browser test's npm packages, as its lock file pins them. Node's own
# package may bring npm with it, and then conflicts with Debian's npm: that one only when missing.
need_web_test_modules() {
  command -v npm >/dev/null || need_packages npm
  [ -d tests/web/node_modules/playwright-core ] && return 0
  echo "installing: tests/web npm packages"
  (cd tests/web && npm ci --silent --no-audit --no-fund)
}

# How many jobs a build may run: ROOMLOCK_JOBS when set, else all cores but one, and both of a
# two-core machine (one job alone would double a CI run that is mostly compiling).
jobs() {
  if [ -n "${ROOMLOCK_JOBS:-}" ]; then
    echo "$ROOMLOCK_JOBS"
    return
  fi
  n=$(nproc 2>/dev/null || echo 2)
  [ "$n" -gt 2 ] && n=$((n - 1))
  echo "$n"
}
