#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev libssl-dev libsqlite3-dev libcurl4-openssl-dev
  libimgui-dev libstb-dev libgl1-mesa-dri libegl1 libegl-dev fonts-dejavu-core xvfb xauth
  clang libclang-rt-14-dev nlohmann-json3-dev libcpp-httplib-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
