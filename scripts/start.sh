#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the suite and starts one program:
# vexlab (the default), Tarvik, puzzle, Lensor or Mendrel.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/programs.sh"
program=${1:-vexlab}

if [[ " ${programs[*]} " != *" $program "* ]]; then
  echo "Unknown program \"$program\": choose one of ${programs[*]}." >&2
  exit 2
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the window on (DISPLAY is not set)." >&2
  echo "Start it inside a virtual display instead:  xvfb-run -a bash scripts/start.sh $program" >&2
  echo "(xvfb-run comes with Debian's xvfb package: apt-get install xvfb)" >&2
  exit 1
fi

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" programs

exec "$here/build/bin/$program"
