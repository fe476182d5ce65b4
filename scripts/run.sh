#!/usr/bin/env bash
# Builds Tavik Keywright and starts it; arguments go to the program (for example --root DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/bin/tavik-keywright "$@"
