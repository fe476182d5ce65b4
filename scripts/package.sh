#!/usr/bin/env bash
# Builds the release with Debian's hardening flags, packs the .deb and checks
# it: lintian (no error, no warning), the hardening of the program, and the
# metadata of the desktop entry and the AppStream description.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
pkgs=(lintian desktop-file-utils appstream binutils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

rm -rf build/release
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/tavik-keywright_*.deb)
echo "package: $deb"

bin=build/release/bin/tavik-keywright
fail=0
check() { if eval "$2"; then echo "ok: $1"; else echo "MISSING: $1"; fail=1; fi; }
check "PIE"        "readelf -h $bin | grep -q 'DYN (Position-Independent Executable'"
check "GNU_RELRO"  "readelf -lW $bin | grep -q GNU_RELRO"
check "BIND_NOW"   "readelf -dW $bin | grep -q 'BIND_NOW'"
check "stack protector" "nm -D $bin | grep -q __stack_chk_fail"
check "_FORTIFY_SOURCE=2 in the compile flags" "grep -q -- '-D_FORTIFY_SOURCE=2' build/release/CMakeCache.txt"
# Fortified calls appear only where a libc call writes to a buffer of a size
# the compiler knows; lintian then notes hardening-no-fortify-functions.
echo "info: fortified libc calls in the program: $(nm -D $bin | grep -c '_chk@' || true) ($(nm -D $bin | grep -o '[_a-z]*_chk@[A-Z_0-9.]*' | tr '\n' ' '))"

desktop-file-validate data/desktop/tavik-keywright.desktop && echo "ok: desktop-file-validate"
appstreamcli validate --no-net data/desktop/org.tavik_keywright.keywright.metainfo.xml
lintian --fail-on error,warning --info "$deb"
echo "lintian: no error, no warning"
exit $fail
