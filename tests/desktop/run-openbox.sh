#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a virtual display of the given size with a window
# manager (openbox), so that windows are framed, maximised and given the focus
# as on a desktop. SCALE is the device pixel ratio the program is asked for.
# Usage: run-openbox.sh WIDTHxHEIGHT SCALE PROGRAM [ARGUMENT...]
set -euo pipefail
screen=$1
scale=$2
shift 2

if [ -z "${VEX_OPENBOX_DISPLAY:-}" ]; then
  for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh as root" >&2; exit 1; }
  done
  export VEX_OPENBOX_DISPLAY=1
  source "$(dirname "$0")/fresh-display.sh"
  on_fresh_display "$screen" openbox bash "$0" "$screen" "$scale" "$@"
  exit  # with on_fresh_display's status
fi

# openbox writes to a log, not to the test's output: a process left holding
# that pipe would keep the test runner waiting.
log=$(mktemp)
openbox >"$log" 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; rm -f "$log"' EXIT

# The window manager is ready once it names itself on the root window; on a
# busy machine that may take many seconds. Without it the test would run on a
# bare display and fail for reasons of its own, so it stops here instead.
ready=false
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    ready=true
    break
  fi
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.1
done
if [ "$ready" != true ]; then
  echo "openbox did not start:" >&2
  cat "$log" >&2
  grep -q "Failed to open the display" "$log" && exit 75
  exit 1
fi

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$@"
