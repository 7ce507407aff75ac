#!/usr/bin/env bash
# Builds the game and starts it from the repository, which holds the Assets folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build
exec ./build/Dorvelhaven
