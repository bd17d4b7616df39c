#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the suite with its tests and runs them.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# The sanitize test preset sets the sanitizers' options; it checks no leaks,
# since Qt's own libraries keep allocations until exit.
preset=tests
[ "${1:-}" != "--sanitize" ] || preset=sanitize

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$preset"
cd "$here"
ctest --preset "$preset"
