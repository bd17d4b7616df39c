#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts one program:
# vexlab (the default), Tarvik, puzzle, Lensor or Mendrel.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-vexlab}

case "$program" in
  vexlab) dir=workbench ;;
  Tarvik) dir=ciphertool ;;
  puzzle) dir=puzzle ;;
  Lensor) dir=viewer ;;
  Mendrel) dir=corrector ;;
  *) echo "Unknown program \"$program\": choose vexlab, Tarvik, puzzle, Lensor or Mendrel." >&2; exit 2 ;;
esac

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the window on (DISPLAY is not set)." >&2
  echo "Start it inside a virtual display instead:  xvfb-run -a bash scripts/start.sh $program" >&2
  echo "(xvfb-run comes with Debian's xvfb package: apt-get install xvfb)" >&2
  exit 1
fi

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$here/build" -DVEX_TESTS=OFF

exec "$here/build/$dir/$program"
