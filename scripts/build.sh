#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build folder.
# Usage: scripts/build.sh [build-dir] [extra cmake options...]
# BUILD_TARGETS="a b" builds only those targets (and what they need).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
shift || true

bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
targets=()
for target in ${BUILD_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" "${targets[@]}" -- -j"$(nproc)"
