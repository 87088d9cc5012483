#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build (cmake -DQM_FUZZ=ON
# -DCMAKE_CXX_COMPILER=clang++) for SECONDS each, starting from its seed
# corpus in fuzz/corpus/. New inputs go to a scratch folder, never into the
# repository; a crash leaves its input in the current folder and fails.
#   tools/fuzz.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=${1:?usage: tools/fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-20}
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for corpus in "$root"/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  echo "== fuzz $name (${seconds}s)"
  mkdir -p "$scratch/$name"
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -print_final_stats=0 "$scratch/$name" "$corpus" 2>&1 | tail -n 3
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] || { echo "fuzz_$name failed ($status)"; exit 1; }
done
