#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 15]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
build_dir="$here/build-fuzz"

bash "$here/scripts/setup.sh" clang-14 libclang-rt-14-dev
bash "$here/scripts/build.sh" fuzz
# The build writes the list of its targets.
mapfile -t targets <"$build_dir/fuzz-targets.txt"

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/artifacts"
for target in "${targets[@]}"; do
  work="$build_dir/corpus/$target"
  mkdir -p "$work"
  echo "Fuzzing $target for $seconds s"
  # New inputs go to the work folder; the kept corpus is only read.
  log="$build_dir/$target.log"
  if ! "$build_dir/bin/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$build_dir/artifacts/$target-" \
      "$work" "$here/fuzz/corpus/$target" "$here/fuzz/regressions" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz target $target found a failure; its input is in $build_dir/artifacts (keep it in fuzz/regressions)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log"
done
echo "fuzzing finished without findings"
