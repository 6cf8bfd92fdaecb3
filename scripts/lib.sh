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
# The promoted games: HTTPS, the feed's XML, its PNG and JPEG pictures; the tests' local HTTPS
# server and the certificates it is given.
BUILD_PACKAGES="$BUILD_PACKAGES libcurl4-openssl-dev libpugixml-dev libsdl2-image-dev openssl
  python3"

# How many jobs a build may run: ROOMLOCK_JOBS when set, else all cores but one, at least one.
jobs() {
  if [ -n "${ROOMLOCK_JOBS:-}" ]; then
    echo "$ROOMLOCK_JOBS"
    return
  fi
  n=$(nproc 2>/dev/null || echo 2)
  [ "$n" -gt 1 ] && n=$((n - 1))
  echo "$n"
}
