#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and the tests need and is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config file
  # The tree is built with clang as well (CI: scripts/build.sh --clang).
  clang
  qt6-base-dev libqt6sql6-sqlite libgl-dev libvulkan-dev
  # Qt's own texts (context menus, the child windows' system menu) in Russian.
  qt6-translations-l10n
  # Under X the window manager is asked for a window's frame before the window shows.
  libxcb1-dev
  libxlsxwriter-dev zlib1g-dev libsqlite3-dev
  # Unicode's character data: what a project name may hold.
  libicu-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 xvfb xauth xdg-utils unzip
  # The Perl MIME tools that most desktops have with xdg-utils: xdg-mime types files with them
  # where they are installed, so the hand-off tests walk that way too, not only file(1)'s.
  libfile-mimeinfo-perl
  # The exported workbook checked in a real reader: LibreOffice prints it to PDF, poppler reads
  # the PDF; Carlito has the metrics of the workbook's default font.
  libreoffice-calc-nogui poppler-utils fonts-crosextra-carlito
  # The program walked on a real desktop (tests/desktop/check_desktop.sh): a window manager, a
  # panel, keys and screenshots, and what it shows read through the accessibility bus.
  openbox tint2 xdotool x11-utils wmctrl imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  procps
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
