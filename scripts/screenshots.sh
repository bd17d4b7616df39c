#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes a screenshot of each program's window at scale factor 1 (on a 1920x1080
# screen) and 2 (on a 3840x2160 screen), under a virtual display with a window
# manager, to check that the windows stay legible and laid out alike.
# Usage: scripts/screenshots.sh BUILD_DIR OUT_DIR [program...]
set -euo pipefail
source "$(dirname "$0")/programs.sh"
build_dir=$(realpath "$1")
out_dir=$2
shift 2
[ $# -eq 0 ] || programs=("$@")
mkdir -p "$out_dir"
out_dir=$(realpath "$out_dir")

for scale in 1 2; do
  screen=$([ "$scale" = 1 ] && echo 1920x1080x24 || echo 3840x2160x24)
  for program in "${programs[@]}"; do
    shot="$out_dir/$program-scale$scale.png"
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $screen" sh -c \
      "openbox >/dev/null 2>&1 & sleep 1; '$build_dir/bin/$program' >/dev/null 2>&1 & sleep 3; import -window root '$shot'; kill \$! 2>/dev/null"
    echo "$shot"
  done
done
