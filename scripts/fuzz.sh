#!/bin/sh
# Builds the fuzz targets (tests/fuzz) with clang and libFuzzer into build-fuzz/, and runs each
# for SECONDS (default 12) over its seed corpus, under AddressSanitizer and
# UndefinedBehaviorSanitizer. What the fuzzer finds new goes to a scratch folder, so the corpus
# in the repository stays as it is; an input that fails a target is left in build-fuzz/ and
# fails the run. Without clang and its libFuzzer the fuzzing is skipped, with a message.
#
#   scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
seconds=${1:-12}

need_packages clang libclang-rt-dev || true
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
  2>/dev/null; then
  echo "fuzzing skipped: clang++ with libFuzzer (packages clang, libclang-rt-dev) is not available"
  exit 0
fi

targets="save_format settings feed_xml picture"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DROOMLOCK_FUZZ=ON -DBUILD_TESTING=OFF -DROOMLOCK_BENCH=OFF >/dev/null
# shellcheck disable=SC2046
cmake --build build-fuzz -j "$(jobs)" --target $(for t in $targets; do echo "${t}_fuzz"; done)

for target in $targets; do
  found="$probe/$target"
  mkdir -p "$found"
  # -print_final_stats: the number of executions, for the record.
  if ! (cd build-fuzz && "./tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$found" "../tests/fuzz/corpus/$target" \
    >"$target.log" 2>&1); then
    tail -n 40 "build-fuzz/$target.log"
    echo "fuzzing $target failed; the input is in build-fuzz/"
    exit 1
  fi
  echo "$target: $(grep -m1 'stat::number_of_executed_units' "build-fuzz/$target.log" |
    sed 's/.*: *//') executions in $seconds s, nothing found"
done
