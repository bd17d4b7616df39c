# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the desktop test wrappers. Now and then a fresh virtual display
# refuses a connection; that says nothing of the program under test, so a
# command that exits with 75 (what the wrappers return when the display
# refused them) runs again on a new display, up to three times.
# Usage: on_fresh_display WIDTHxHEIGHT WHAT_WAS_REFUSED COMMAND [ARGUMENT...]
on_fresh_display() {
  local screen=$1 refused=$2
  shift 2
  local attempt status
  for attempt in 1 2 3; do
    status=0
    xvfb-run -a -s "-screen 0 ${screen}x24" "$@" || status=$?
    [ "$status" -eq 75 ] || return "$status"
    echo "the virtual display refused $refused (attempt $attempt); starting another" >&2
  done
  return 1
}
