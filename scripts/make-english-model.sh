#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates common/analysis/generated/, the English model's counts and the
# note of their input files, from English that Debian ships (the list is in
# tools/prose/EnglishSources.cpp). setup.sh installs the packages that hold
# those texts (the test analysis/generated-model regenerates the counts from
# them).
# Usage: scripts/make-english-model.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$here/build}

bash "$here/scripts/setup.sh"
cmake -S "$here" --preset programs -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target make-english-model
"$build_dir/bin/make-english-model" "$here/common/analysis/generated"
