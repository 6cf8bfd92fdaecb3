#!/bin/sh
# Installs what is missing, builds and starts the game. Options after the script's name are
# passed to build/roomlock; `--web [--port N]` builds the browser version instead and serves it
# on 127.0.0.1 (port 8080 unless N), printing the address to open.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh

if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  while [ $# -gt 0 ]; do
    case $1 in
      --port)
        [ $# -ge 2 ] || { echo "play.sh: --port needs a number" >&2; exit 2; }
        port=$2
        shift 2
        ;;
      *)
        echo "play.sh: --web takes only --port N, not $1" >&2
        exit 2
        ;;
    esac
  done
  case $port in
    '' | *[!0-9]*)
      echo "play.sh: --port needs a number, not $port" >&2
      exit 2
      ;;
  esac
  sh scripts/build-web.sh
  exec python3 scripts/serve_web.py build-web/site "$port"
fi

need_packages $BUILD_PACKAGES
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(jobs)" --target roomlock
exec build/roomlock "$@"
