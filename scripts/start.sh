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

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$here/build" -DVEX_TESTS=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The program is built, but there is no display to show its window on." >&2
  echo "Start it inside a virtual display instead:  xvfb-run -a bash scripts/start.sh $program" >&2
  exit 1
fi
exec "$here/build/$dir/$program"
