#!/usr/bin/env bash
# Builds the application bundle build/Game.app and runs its Game executable on the sample game
# framework, passing on every argument.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-prerequisites.sh
[[ -f build/build.ninja ]] || cmake --preset default >/dev/null
# The build's output is shown only when it fails.
cmake --build build --target Game >build/run-game-build.log || { cat build/run-game-build.log >&2; exit 1; }
exec build/Game.app/Game "$@"
