#!/usr/bin/env bash
# Builds the loaders' fuzz targets with clang's libFuzzer (folder build-fuzz) and runs each
# for a short time, seeded with the shipped files of its kind (the Assets tree and the test
# fixtures). A target that crashes, leaks, allocates past the limit or finds a saved file
# that loads back differently fails the run; its input is kept in build-fuzz/crashes/.
#   scripts/fuzz.sh                 every target, 25 seconds each
#   scripts/fuzz.sh 60 Settings     one target (or several) for 60 seconds each
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-25}"
shift || true

bash scripts/install-deps.sh --fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DDORVEL_FUZZ=ON -DDORVEL_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_all -- -j"$(nproc)"

# The shipped files each target starts from (find expressions over Assets and tests/data).
seeds() {
  case "$1" in
    Settings)        find Assets tests/data -name 'Settings.json' ;;
    LevelList)       find Assets tests/data -name 'Levels.json' ;;
    ObjectFile)      find Assets/Levels tests/data -path '*Levels/*.json' ! -name '*Assets.json' ! -name 'Levels.json'
                     echo tests/data/core/SmallLevel.json ;;
    Archetype)       find Assets tests/data -path '*Archetypes/*.json'; echo tests/data/core/Enemy.json ;;
    RenderLayers)    find Assets tests/data -name '*_RL.json' ;;
    CollisionTable)  find Assets tests/data -name '*_CollTable.json' ;;
    LevelSettings)   find Assets tests/data -name '*_LvlSetts.json' ;;
    Animation)       find Assets/Animations tests/data/graphics/components -name '*.json' ;;
    SpriteSheetMeta) find Assets tests/data -name 'meta_*.json' ;;
    Atlas)           find Assets tests/data -name '*.atlas' ;;
    Skeleton)        find Assets tests/data -path '*pine*' -name '*.json' ;;
    Wav)             find Assets tests/data -iname '*.wav' ;;
    Image)           find Assets tests/data -iname '*.png' -o -iname '*.tga' ;;
    *) echo "no seeds listed for fuzz target $1" >&2; return 1 ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in build-fuzz/tests/fuzz/fuzz_*; do
    targets+=("${program##*/fuzz_}")
  done
fi

mkdir -p build-fuzz/crashes
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target's run; its log is build-fuzz/fuzz_<target>.log.
run_target() {
  local target="$1"
  # Absolute paths: each target works in a temporary folder of its own.
  local corpus="$PWD/build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  while IFS= read -r seed; do
    [ -f "$seed" ] && cp "$seed" "$corpus/seed_$(basename "$seed" | tr ' ' '_')"
  done < <(seeds "$target")
  local dictionary=()
  case "$target" in
    Atlas|Wav|Image) ;;
    *) dictionary=(-dict="$PWD/tests/fuzz/Json.dict") ;;
  esac
  "build-fuzz/tests/fuzz/fuzz_$target" "$corpus" "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$PWD/build-fuzz/crashes/$target-" >"build-fuzz/fuzz_$target.log" 2>&1
}

# A few targets at a time keeps the whole run short without crowding the machine.
parallel="${DORVEL_FUZZ_JOBS:-4}"
declare -A pids
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run_target "$target" &
  pids[$target]=$!
done

failed=()
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "build-fuzz/fuzz_$target.log" | awk '{print $2}') inputs in $seconds s"
  else
    echo "== fuzz_$target failed:"
    tail -n 60 "build-fuzz/fuzz_$target.log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi
