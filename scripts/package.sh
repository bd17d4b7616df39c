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
  # The handbook's pictures are screenshots of the windows just built.
  cmake --build "$build_dir" --target handbook-pictures
  rm -f "$build_dir"/*.deb
  (cd "$build_dir" && cpack -G DEB)
  # CPack gives a package with a shared library under /usr/lib a postinst
  # and a postrm that run ldconfig. The programs open theirs by path from
  # /usr/lib/vexlore, which is not on the library path, so the package needs
  # no maintainer script, and a postrm would leave it in the "rc" state after
  # apt-get remove. Packed again without them.
  deb=$(ls "$build_dir"/*.deb)
  unpacked=$(mktemp -d)
  dpkg-deb -R "$deb" "$unpacked/root"
  rm -f "$unpacked/root/DEBIAN/postinst" "$unpacked/root/DEBIAN/postrm"
  dpkg-deb --root-owner-group -Zxz --build "$unpacked/root" "$deb"
  rm -rf "$unpacked"
} >&2
ls "$build_dir"/*.deb
