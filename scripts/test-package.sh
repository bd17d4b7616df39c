#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, installs it on this machine with apt-get, checks
# that the programs, their menu entries, icons and metainfo are in place and
# valid, that each installed program starts and that the command-line tool
# and its manual page are there, then removes the package.
# Usage: scripts/test-package.sh [path/to/package.deb]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/programs.sh"
package=vexlore

bash "$here/scripts/setup.sh" desktop-file-utils appstream
if [ $# -gt 0 ]; then
  deb=$(realpath "$1")
else
  deb=$(bash "$here/scripts/package.sh")
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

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
manual=/usr/share/man/man1/vexlore.1
if [ -s "$manual" ] && [ "$(man -w vexlore 2>/dev/null)" = "$manual" ] && man -l "$manual" 2>&1 >/dev/null | { ! grep -q .; }; then
  pass "$manual is in place and renders without warnings"
else
  fail "$manual is missing, not found by man or does not render cleanly"
fi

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

if [ "$failures" -gt 0 ]; then
  echo "package test: $failures failure(s)" >&2
  exit 1
fi
echo "package test: the package installs, its programs start, its files are valid, and it removes cleanly"
