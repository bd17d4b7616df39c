#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the suite and prints how long each program takes to show its main
# window (wall clock and processor time) and its peak memory, each as a ratio
# to a Qt program that shows a window with one label, the yardstick; the
# program with an empty window shows what the first text drawn costs.
# Usage: scripts/bench-startup.sh [runs per program, default 15]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" programs >/dev/null
source "$here/scripts/programs.sh"
bin="$here/build/bin"
xvfb-run -a -s "-screen 0 1920x1080x24" "$bin/startup-benchmark" "$runs" \
  "$bin/label-window" "$bin/minimal-window" "${programs[@]/#/$bin/}"
