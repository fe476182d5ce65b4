#!/usr/bin/env bash
# Builds Tavik Keywright with its tests and runs the whole suite offscreen,
# then the same suite built with AddressSanitizer and UBSan.
#   scripts/test.sh           both runs (what CI runs)
#   scripts/test.sh --quick   the ordinary build only, for the edit-test loop
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
QT_QPA_PLATFORM=offscreen ctest --preset dev
if [ "${1:-}" != "--quick" ]; then
  scripts/test-sanitize.sh
fi
