#!/usr/bin/env bash
# Regenerates common/analysis/EnglishCounts.cpp, the English model's table,
# from licence texts that every Debian system ships. The benchmark
# (bench/) reads the other texts of that folder.
# Usage: scripts/make-english-model.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$here/build}
sources=(GPL-3 GFDL-1.3 Apache-2.0 MPL-2.0 CC0-1.0 LGPL-3)

cmake -S "$here" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target make-english-model
"$build_dir/bin/make-english-model" "$here/common/analysis/EnglishCounts.cpp" \
  "${sources[@]/#//usr/share/common-licenses/}"
