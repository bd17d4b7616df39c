#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, installs it on this machine with apt-get, checks
# that the programs, their menu entries, icons and metainfo are in place and
# valid, that each installed program starts and that the command-line tool
# and the manual pages are there, that Debian's package checker lintian finds
# no error and no warning, then removes the package and checks that dpkg keeps
# nothing of it.
# Usage: scripts/test-package.sh [path/to/package.deb]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/programs.sh"
package=vexlore

bash "$here/scripts/setup.sh" desktop-file-utils appstream lintian
if [ $# -gt 0 ]; then
  deb=$(realpath "$1")
else
  deb=$(bash "$here/scripts/package.sh")
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Errors and warnings fail: the package overrides none of them.
if lintian --fail-on error,warning "$deb"; then
  pass "lintian finds no error and no warning in $deb"
else
  fail "lintian finds errors or warnings in $deb (above)"
fi

if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
  echo "The package $package is installed already; remove it first (apt-get remove $package)." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
remove_package() { apt-get remove -y -qq "$package" >/dev/null || true; }
trap remove_package EXIT

echo "Installing $deb"
if ! apt-get install -y -qq "$deb" >/dev/null; then
  # The package lists may be too old to find the libraries it depends on.
  apt-get update -qq
  apt-get install -y -qq "$deb" >/dev/null
fi

echo "Depends: $(dpkg-query -W -f='${Depends}' "$package")"

for program in "${programs[@]}"; do
  id=org.vexlore.$program
  path=$(command -v "$program" || true)
  [ "$path" = "/usr/bin/$program" ] && pass "$program is on the PATH" || fail "$program is not on the PATH as /usr/bin/$program (found: ${path:-nothing})"

  entry=/usr/share/applications/$id.desktop
  if [ -f "$entry" ] && desktop-file-validate "$entry"; then
    pass "$entry is valid"
  else
    fail "$entry is missing or not valid"
  fi
  grep -qx "Exec=$program" "$entry" 2>/dev/null || fail "$entry does not start $program"

  icon=/usr/share/icons/hicolor/scalable/apps/$id.svg
  [ -s "$icon" ] && grep -q "Icon=$id\$" "$entry" 2>/dev/null && pass "$icon is in place" || fail "$icon is missing or not named by $entry"

  log=$(mktemp)
  QT_QPA_PLATFORM=offscreen "$program" >"$log" 2>&1 &
  pid=$!
  sleep 2
  if kill -0 "$pid" 2>/dev/null; then
    pass "$program started"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  else
    wait "$pid" 2>/dev/null || true
    fail "$program ended within two seconds of starting: $(cat "$log")"
  fi
  rm -f "$log"
done

version=$(vexlore --version 2>&1 || true)
[ "$version" = "vexlore $(dpkg-query -W -f='${Version}' "$package")" ] && pass "vexlore --version says $version" || fail "vexlore --version says: ${version:-nothing}"
# The analysis reads the English model's counts from /usr/share/vexlore.
scratch=$(mktemp -d)
printf 'Meet me at the old bridge at noon, where the road turns to the river.' >"$scratch/plain.txt"
if vexlore convert --from-text "$scratch/plain.txt" "$scratch/record.txt" \
   && vexlore cipher --key 2718 "$scratch/record.txt" "$scratch/cipher.txt" \
   && vexlore analyse "$scratch/cipher.txt" >"$scratch/report.txt" && grep -q "key:" "$scratch/report.txt"; then
  pass "vexlore analyse finds the installed English model"
else
  fail "vexlore analyse does not work installed: $(cat "$scratch/report.txt" 2>/dev/null)"
fi
rm -rf "$scratch"

for program in "${programs[@]}" vexlore; do
  manual=/usr/share/man/man1/$program.1.gz
  if [ -s "$manual" ] && [ "$(man -w "$program" 2>/dev/null)" = "$manual" ] \
     && man --warnings -l "$manual" 2>&1 >/dev/null | { ! grep -q .; }; then
    pass "$manual is in place and renders without warnings"
  else
    fail "$manual is missing, not found by man or does not render cleanly"
  fi
done

# The charts are libraries of their own that the programs open from
# lib/vexlore beside bin/ on first use; the programs themselves link no Qt Charts.
# So is the printer, with Qt's printing library.
loaded_libraries=(/usr/lib/vexlore/libvexlab-charts.so /usr/lib/vexlore/liblensor-charts.so
                  /usr/lib/vexlore/libvexlore-print.so)
for library in "${loaded_libraries[@]}"; do
  [ -s "$library" ] && pass "$library is in place" || fail "$library is missing"
done
# A program must not link the library; one that readelf cannot read fails
# the check rather than passing it.
check_unlinked() {
  local program=$1 library=$2 name=$3 use=$4 needed
  if ! needed=$(readelf -d "/usr/bin/$program"); then
    fail "readelf cannot read /usr/bin/$program"
  elif grep -q "$library" <<<"$needed"; then
    fail "$program links $name, which it should open only $use"
  else
    pass "$program starts without $name"
  fi
}
for program in vexlab Tarvik; do
  check_unlinked "$program" libQt6PrintSupport "Qt's printing library" "to print"
done
for program in vexlab Lensor; do
  check_unlinked "$program" libQt6Charts "Qt Charts" "with its chart"
done

metainfo=/usr/share/metainfo/org.vexlore.suite.metainfo.xml
if appstreamcli validate --no-net --pedantic "$metainfo"; then
  pass "$metainfo is valid"
else
  fail "$metainfo is missing or not valid"
fi

trap - EXIT
apt-get remove -y -qq "$package" >/dev/null
for program in "${programs[@]}" vexlore; do
  [ ! -e "/usr/bin/$program" ] || fail "/usr/bin/$program is still there after removing the package"
done
[ ! -e "$metainfo" ] || fail "$metainfo is still there after removing the package"
for library in "${loaded_libraries[@]}"; do
  [ ! -e "$library" ] || fail "$library is still there after removing the package"
done
# Without maintainer scripts or configuration files, apt-get remove leaves
# dpkg nothing to keep: no "rc" entry, nothing for a purge to do.
if dpkg -l "$package" 2>/dev/null | grep -q "^rc"; then
  fail "dpkg keeps $package in the rc state after apt-get remove: $(dpkg -l "$package" | tail -n1)"
else
  pass "dpkg -l $package shows no rc entry after apt-get remove"
fi
[ ! -e "/var/lib/dpkg/info/$package.list" ] || fail "dpkg still lists the files of $package after apt-get remove"

if [ "$failures" -gt 0 ]; then
  echo "package test: $failures failure(s)" >&2
  exit 1
fi
echo "package test: the package installs, its programs start, its files are valid, and it removes cleanly"
