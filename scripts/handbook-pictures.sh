#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the handbook's pictures: a screenshot of each program's window as it
# opens, on a virtual 1366x768 display with a window manager, so that the
# handbook shows the windows as they are. The package build runs it through
# the build target handbook-pictures.
# Usage: scripts/handbook-pictures.sh BUILD_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$0")/programs.sh"
build_dir=$(realpath "$1")
mkdir -p "$2"
out_dir=$(realpath "$2")
for tool in xvfb-run openbox import xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh as root" >&2; exit 1; }
done

# In the virtual display: starts the window manager, then the program once
# the manager is up (so that the window opens maximised), waits until the
# program's window is the active one, lets it paint, and takes that window
# alone. The paths come in as arguments, so no character of theirs
# reaches the shell's parser.
shoot='
  openbox >/dev/null 2>&1 &
  for _ in $(seq 150); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.2
  done
  "$1" >/dev/null 2>&1 &
  program=$!
  window=
  for _ in $(seq 150); do
    window=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n "s/.*window id # \(0x[0-9a-f]*\).*/\1/p")
    [ -n "$window" ] && [ "$window" != 0x0 ] && break
    window=
    sleep 0.2
  done
  status=1
  if [ -n "$window" ]; then
    sleep 1
    import -window "$window" "$2" && status=0
  fi
  kill "$program" 2>/dev/null || true
  exit "$status"'

for program in "${programs[@]}"; do
  picture="$out_dir/$program.png"
  rm -f "$picture"
  xvfb-run -a -s "-screen 0 1366x768x24" sh -c "$shoot" sh "$build_dir/bin/$program" "$picture" \
    || { echo "no picture of $program" >&2; exit 1; }
  [ -s "$picture" ] || { echo "the picture $picture is empty" >&2; exit 1; }
  echo "$picture"
done
