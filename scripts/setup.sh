#!/usr/bin/env bash
# Installs every Debian package the build and the tests need (only the missing ones).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libglm-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libbullet-dev librecast-dev
  libsdl2-dev libstb-dev fonts-dejavu-core libegl1 libgl1-mesa-dri
  clang-14 libclang-rt-14-dev
  xvfb xdotool
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
