#!/bin/sh
# Plays one walkthrough script on the console with a fresh save directory. Fails on a failed
# expect, on any error line and on a non-zero exit.
set -u
game=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A script may name extra options on a first line "#! --all-levels-open".
options=$(sed -n '1s/^#! *//p' "$script")
# A line "#! restart" ends one run of the game; the next starts on the same save directory.
awk -v dir="$dir" 'BEGIN { part = dir "/part-000" }
  /^#! restart$/ { n++; part = sprintf("%s/part-%03d", dir, n); next }
  { print > part }' "$script"
status=0
for part in "$dir"/part-*; do
  # shellcheck disable=SC2086
  "$game" --headless --save-dir "$dir/save" $options <"$part" >>"$dir/out.txt" 2>>"$dir/err.txt" ||
    status=$?
done
cat "$dir/out.txt"
cat "$dir/err.txt" >&2
if grep -q -e '^error:' -e '^expect failed' "$dir/out.txt"; then
  echo "walkthrough: $script printed errors" >&2
  exit 1
fi
exit $status
