#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Dorvelhaven need
# (with --fuzz, also those of the fuzz build).
# Only missing packages are installed, so a second run costs almost nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libglew-dev libfreetype-dev libjsoncpp-dev libstb-dev libglm-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev zlib1g-dev
  xvfb xauth libgl1-mesa-dri
  fonts-dejavu-core fonts-liberation2 fonts-freefont-otf
  fonts-freefont-ttf fonts-bebas-neue fonts-kaushanscript fonts-lindenhill
)

# scripts/fuzz.sh builds with clang and links its libFuzzer runtime (only recommended by clang).
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
