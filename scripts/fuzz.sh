#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each, starting from seeds made of the
# project's sample data and the files its generators write. Crashes are left
# in build-fuzz/crashes/.
#   scripts/fuzz.sh SECONDS   each target for that long (default 60)
#   scripts/fuzz.sh ci        each target for a fixed number of inputs from a
#                             fixed seed (about a minute each), so a run repeats
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-60}
./scripts/deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_FUZZ=ON -DQUILLMOOR_TESTS=OFF
cmake --build build-fuzz -j"$(nproc)"

sample=build-fuzz/test-data/gamedata
seeds_of() {
    case "$1" in
        fuzz_ini) printf '%s\n' fuzz/seeds/ini/* ;;
        fuzz_bionames) find "$sample/config/text" -name '*.xml' ;;
        fuzz_xml) find "$sample/config" tests/document/fixtures/hostile -name '*.xml' ;;
        fuzz_repair) find "$sample/config" -name '*.xml' ;;
        fuzz_ogf) find "$sample/meshes" -name '*.ogf' ;;
        fuzz_dds) find "$sample/textures" tests/viewer/fixtures/hostile -name '*.dds' ;;
    esac
}

# Inputs per target in ci mode: about a minute's worth each.
ci_runs_of() {
    case "$1" in
        fuzz_bionames) echo 200000 ;;
        fuzz_dds) echo 60000 ;;
        fuzz_ini) echo 25000 ;;
        fuzz_ogf) echo 60000 ;;
        fuzz_xml) echo 45000 ;;
        fuzz_repair) echo 200000 ;;
        *) echo 20000 ;;
    esac
}

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/crashes
status=0
for target in build-fuzz/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    seeds_of "$name" | while read -r seed; do [ -f "$seed" ] && cp "$seed" "$corpus/"; done
    if [ "$mode" = ci ]; then
        limits=(-seed=1 -runs="$(ci_runs_of "$name")")
    else
        limits=(-max_total_time="$mode")
    fi
    echo "== $name ${limits[*]}"
    if ! "$target" "${limits[@]}" -rss_limit_mb=2048 -max_len=1048576 \
            -artifact_prefix=build-fuzz/crashes/"$name"- -print_final_stats=1 "$corpus" 2>build-fuzz/"$name".log; then
        echo "$name found a crash:"; tail -n 40 build-fuzz/"$name".log
        status=1
    fi
    grep -E '^stat::number_of_executed_units' build-fuzz/"$name".log || true
done
exit $status
