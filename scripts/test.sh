#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the suite with its tests and runs them.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

build_dir="$here/build-tests"
options=(-DVEX_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir="$here/build-sanitize"
  options+=(-DVEX_SANITIZE=ON)
  # Qt's own libraries keep allocations until exit; leaks are not checked here.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$build_dir" "${options[@]}"
cd "$build_dir"
ctest --output-on-failure --timeout 600
