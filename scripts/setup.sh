#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's archive, whatever the build and the tests need and
# the machine lacks. Safe to run again: it installs nothing that is present.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libx11-dev
  qt6-charts-dev libqt6opengl6-dev  # charts of the workbench and the viewer (Charts needs the OpenGL module's CMake files)
  xvfb xauth openbox imagemagick x11-utils fonts-dejavu-core
  fonts-symbola  # glyphs for the control pictures that stand for codes 0 to 31 and 127
  at-spi2-core dbus-daemon python3-pyatspi
  reuse  # checks that every file states its copyright and licence
  poppler-utils  # pdftotext reads back the text of an exported PDF
  # the English the model is built from (tools/prose/EnglishSources.cpp)
  dict-gcide dict-devil dict-jargon debian-reference-en debian-faq developers-reference doc-debian wamerican-huge
  crawl-common
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Run this script as root (or with sudo) to install them." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
