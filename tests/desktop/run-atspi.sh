#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a program in a virtual display with its own session bus and
# accessibility bus, then runs a script that drives it through that bus as a
# screen reader would.
# Usage: run-atspi.sh PROGRAM SCRIPT [SCRIPT ARGUMENT...]
# (or as the PROGRAM of run-openbox.sh, for a display with a window manager)
set -euo pipefail
program=$1
script=$2

if [ -z "${VEX_ATSPI_SESSION:-}" ]; then
  for tool in xvfb-run dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh as root" >&2; exit 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing: run scripts/setup.sh as root" >&2; exit 1; }
  export VEX_ATSPI_SESSION=1
  # Under run-openbox.sh the display and its window manager are there already.
  if [ -n "${VEX_OPENBOX_DISPLAY:-}" ]; then
    exec dbus-run-session -- bash "$0" "$@"
  fi
  source "$(dirname "$0")/fresh-display.sh"
  on_fresh_display 1920x1080 "the program" dbus-run-session -- bash "$0" "$@"
  exit  # with on_fresh_display's status
fi

# The launcher's folder differs between releases of at-spi2-core.
launcher=$(dpkg-query -L at-spi2-core 2>/dev/null | grep '/at-spi-bus-launcher$' | head -n 1 || true)
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -n "$launcher" ] && break
  [ -x "$candidate" ] && launcher=$candidate
done
[ -x "$launcher" ] || { echo "at-spi-bus-launcher not found: run scripts/setup.sh as root" >&2; exit 1; }

# The background processes write to a log, not to the test's output: a
# process left holding that pipe would keep the test runner waiting.
log=$(mktemp)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -f "$log"
}
trap cleanup EXIT

"$launcher" --launch-immediately >>"$log" 2>&1 &
pids+=($!)

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >>"$log" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$script" "$(basename "$program")" "${@:3}"; then
  echo "--- output of the bus launcher and the program:" >&2
  cat "$log" >&2
  grep -q "could not connect to display" "$log" && exit 75
  exit 1
fi
