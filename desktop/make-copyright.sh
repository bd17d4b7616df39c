#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the package's machine-readable copyright file from the licence data
# the source tree keeps for REUSE: the SPDX header of each file, and
# .reuse/dep5 for the files that cannot carry one. The copyright and licence
# most files state become "Files: *"; every other pair gets a paragraph that
# names its files, and each licence named gets its paragraph.
# Usage: desktop/make-copyright.sh SOURCE_DIR OUTPUT
set -euo pipefail
source_dir=$1
output=$2

if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  files=$(git -C "$source_dir" ls-files)
else
  files=$(cd "$source_dir" && find . -type f ! -path './.git/*' ! -path './build*' | sed 's|^\./||' | sort)
fi

# The tags, written apart so that the licence check does not read them as
# this file's own.
licence_tag='SPDX-License''-Identifier'
holder_tag='SPDX-File''CopyrightText'

# One line per file with a header: licence TAB copyright TAB path.
pairs=$(cd "$source_dir" && while IFS= read -r file; do
  [ -f "$file" ] || continue
  head=$(head -n 20 "$file" | tr -d '\r\0')
  licence=$(grep -m1 -o "$licence_tag: *[A-Za-z0-9.+-]*" <<<"$head" | sed 's/.*: *//' || true)
  [ -n "$licence" ] || continue
  holder=$(grep -m1 -o "$holder_tag: *.*" <<<"$head" | sed "s/.*$holder_tag: *//; s/ *\(\*\/\|-->\)\$//" || true)
  printf '%s\t%s\t%s\n' "$licence" "$holder" "$file"
done <<<"$files")

common=$(cut -f1,2 <<<"$pairs" | sort | uniq -c | sort -rn | head -n1 | sed 's/^ *[0-9]* //')
dep5=$source_dir/.reuse/dep5

{
  # The header paragraph of .reuse/dep5 names the format, the project and its source.
  sed '/^$/q' "$dep5" | sed '/^$/d'
  echo
  echo "Files: *"
  echo "Copyright: $(cut -f2 <<<"$common")"
  echo "License: $(cut -f1 <<<"$common")"
  cut -f1,2 <<<"$pairs" | sort -u | grep -vxF "$common" | while IFS=$'\t' read -r licence holder; do
    echo
    awk -F'\t' -v l="$licence" -v h="$holder" '$1 == l && $2 == h { print (n++ ? " " : "Files: ") $3 }' <<<"$pairs"
    echo "Copyright: $holder"
    echo "License: $licence"
  done
  # The paragraphs of the files without a header, as .reuse/dep5 has them.
  echo
  sed '1,/^$/d' "$dep5"
  { cut -f1 <<<"$pairs"; grep '^License:' "$dep5" | sed 's/^License: *//'; } | sort -u | while read -r licence; do
    echo
    echo "License: $licence"
    case $licence in
      GPL-3.0-or-later)
        echo " This program is free software: you can redistribute it and/or modify it"
        echo " under the terms of the GNU General Public License as published by the Free"
        echo " Software Foundation, either version 3 of the License, or (at your option)"
        echo " any later version."
        echo " ."
        echo " On Debian systems, the complete text of the GNU General Public License"
        echo " version 3 can be found in /usr/share/common-licenses/GPL-3." ;;
      CC0-1.0)
        echo " To the extent possible under law, the authors have dedicated all copyright"
        echo " and related and neighbouring rights to these files to the public domain"
        echo " worldwide. They are distributed without any warranty."
        echo " ."
        echo " On Debian systems, the complete text of the Creative Commons Zero v1.0"
        echo " Universal Public Domain Dedication can be found in"
        echo " /usr/share/common-licenses/CC0-1.0." ;;
      *)
        echo "The licence $licence has no paragraph in desktop/make-copyright.sh" >&2
        exit 1 ;;
    esac
  done
} >"$output"
