# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets `programs` to the suite's programs as programs.txt lists them, by the
# name each is started with. Every build folder holds them in its bin/
# folder. Sourced by the other scripts.
programs=()
while read -r name _; do
  [[ -z "$name" || "$name" == \#* ]] || programs+=("$name")
done <"$(dirname "${BASH_SOURCE[0]}")/../programs.txt"
