#!/usr/bin/env bash
# Configures build/, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-prerequisites.sh
cmake --workflow --preset default
