#!/usr/bin/env bash
# Builds and runs every test. Tests that draw need an X display: without one an Xvfb
# server is started for the run. Sound runs on SDL's dummy driver.
#   scripts/test.sh              the normal build (folder build)
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer (build-asan)
#   scripts/test.sh --tsan       ThreadSanitizer, for the loader-thread tests (build-tsan)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_options=()
ctest_options=()
case "${1:-}" in
  --sanitize)
    build_dir=build-asan
    cmake_options=(-DDORVEL_SANITIZE=ON -DDORVEL_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The leak checker's stop-the-world step now and then crashes while the GL driver's
    # or SDL's threads wind down at exit; a real leak repeats, so a second run tells the two apart.
    ctest_options=(--repeat until-pass:2)
    ;;
  --tsan)
    build_dir=build-tsan
    cmake_options=(-DDORVEL_TSAN=ON -DDORVEL_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
    ctest_options=(-L threads)
    # Only the program that holds them.
    export BUILD_TARGETS=test_level
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
    ;;
  "") ;;
  *) echo "unknown option $1" >&2; exit 2 ;;
esac

bash scripts/build.sh "$build_dir" "${cmake_options[@]}"

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      break
    fi
  done
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/${DISPLAY#:}" ] || [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break
    sleep 0.1
  done
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1
# The software rasteriser draws on the calling thread: fewer threads for the sanitizers to
# follow, and the same pictures.
export LP_NUM_THREADS=0

ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" "${ctest_options[@]}"
