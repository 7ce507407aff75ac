#!/usr/bin/env bash
# The long soak, by hand: every shipped level in turn under random keyboard and controller
# input on the real clock, then the frame-time percentiles, the peak memory and any error
# line. Starts Xvfb when there is no display.
#   scripts/soak.sh [minutes] [seconds per level]     (default 30 minutes, 60 s per level)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build >/dev/null
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_soak "$@"
fi
exec build/bench/bench_soak "$@"
