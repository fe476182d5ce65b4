#!/usr/bin/env bash
# Installs what building, running, testing and packaging Tavik Keywright needs on Debian 12.
set -euo pipefail
# fonts-noto-core: the guide sets its text in Noto Sans (the Hindi font is made
# from the repository's own copy of Noto Sans Devanagari, data/fonts).
pkgs=(cmake ninja-build g++ qt6-base-dev libcanberra-dev pkg-config libgl-dev fonts-dejavu-core poppler-utils
      librsvg2-bin dpkg-dev file python3-fonttools libharfbuzz-bin fonts-noto-core)
# The fuzz targets (scripts/fuzz.sh) need clang and its libFuzzer runtime.
[ "${1:-}" = fuzz ] && pkgs+=(clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
