#!/usr/bin/env bash
# Builds the application bundle build/Game.app and runs its Game executable on the sample game
# framework, passing on every argument.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-prerequisites.sh
[[ -f build/build.ninja ]] || cmake --preset default >/dev/null
cmake --build build --target Game -- --quiet
exec build/Game.app/Game "$@"
