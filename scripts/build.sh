#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds the suite with one of the presets of CMakePresets.json
# (programs, tests, sanitize, package, fuzz), into the folder the preset names.
# Usage: scripts/build.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset "$1" >/dev/null
# As many jobs as the machine has cores, or CMAKE_BUILD_PARALLEL_LEVEL.
cmake --build --preset "$1"
