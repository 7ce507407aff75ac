#!/bin/sh
# Writes one screenshot of every shipped level into a folder (default: screenshots/), by
# running the content test that starts each level under the level harness. Uses the
# build in build/ and starts Xvfb when there is no display.
#   scripts/screenshots.sh [folder]
set -eu
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-screenshots}")
mkdir -p "$folder"
ninja -C build test_content >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      trap 'kill $xvfb_pid' EXIT
      export DISPLAY=":$n"
      break
    fi
  done
  sleep 1
fi
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy DORVEL_SCREENSHOTS="$folder"
(cd build && ./tests/test_content --gtest_filter='Content/ShippedLevels.*')
echo "screenshots in $folder"
