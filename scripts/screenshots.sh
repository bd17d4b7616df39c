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
    rm -f "$shot"
    # The paths go in as arguments, so that no character of theirs reaches the shell's parser.
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $screen" sh -c \
      'openbox >/dev/null 2>&1 & sleep 1; "$1" >/dev/null 2>&1 & program=$!; sleep 3
       import -window root "$2"; status=$?; kill "$program" 2>/dev/null || true; exit "$status"' \
      sh "$build_dir/bin/$program" "$shot" || { echo "no screenshot of $program at scale $scale" >&2; exit 1; }
    [ -s "$shot" ] || { echo "the screenshot $shot is empty" >&2; exit 1; }
    echo "$shot"
  done
done
