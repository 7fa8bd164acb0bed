#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qtbase5-dev libxcb1-dev qtbase5-dev-tools qttools5-dev-tools libqt5opengl5-dev libqt5svg5-dev
  libsqlite3-dev sqlite3 libssl-dev libargon2-dev libzip-dev libboost-dev
  libturbojpeg0-dev libjpeg62-turbo-dev
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld clang-format
  xvfb xauth libgl1-mesa-dri x11-apps x11-utils xdotool openbox zip unzip
  python3
  locales-all
  qttranslations5-l10n
  qtmultimedia5-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
