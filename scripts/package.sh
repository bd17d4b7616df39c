#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the suite without its tests and packs it into a Debian package.
# Prints the path of the .deb on its standard output, everything else on its
# standard error.
# Usage: scripts/package.sh [BUILD_DIR, default build-package]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$here/build-package}

{
  bash "$here/scripts/setup.sh" dpkg-dev file
  cmake -S "$here" --preset package -B "$build_dir" >/dev/null
  cmake --build "$build_dir" --parallel "${VEX_JOBS:-$(nproc)}"
  rm -f "$build_dir"/*.deb
  (cd "$build_dir" && cpack -G DEB)
} >&2
ls "$build_dir"/*.deb
