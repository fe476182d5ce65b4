#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UBSan and runs it:
# memory errors and undefined behaviour fail the test that caused them.
# (Leak checks are off here: Qt's font and GL libraries keep caches to the end;
# the fuzz targets check our own code for leaks.)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
QT_QPA_PLATFORM=offscreen ctest --preset sanitize
