#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints, in millions, the instructions each program runs from its start until
# it asks the X server to map its first window, counted with valgrind's
# callgrind. Unlike the wall clock, the count does not depend on what else the
# machine is doing, so it shows what one change to the start-up bought.
# Needs valgrind (apt-get install valgrind).
# Usage: scripts/count-startup-instructions.sh BUILD_DIR [PROGRAM...]
#        (default: the window with one label and the five programs)
set -euo pipefail
if [ "${1:-}" != --on-display ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --on-display "$@"
fi
shift
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/programs.sh"
bin="$1/bin"
shift
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(label-window "${programs[@]}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one program under callgrind, which writes its counts when the window is
# about to be mapped; once the file is complete (its last line holds the
# totals), the program is stopped.
count() {
    local out="$work/$1"
    valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out" "$bin/$1" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 1200); do
        grep -qs '^totals:' "$out.1" && break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v name="$1" '/^totals:/ { printf "%-14s %7.1f\n", name, $2 / 1e6; exit }' "$out.1"
}

for name in "${names[@]}"; do
    count "$name"
done
