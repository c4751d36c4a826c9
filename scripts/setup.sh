#!/usr/bin/env bash
# Installs the Debian packages the build needs; quick when they are all present.
set -euo pipefail
packages=(g++ cmake ninja-build ccache pkg-config
  libboost-dev libboost-thread-dev libboost-system-dev
  libjsoncpp-dev rapidjson-dev zlib1g-dev libcurl4-openssl-dev
  libssl-dev libtinyxml2-dev libpng-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
