#!/usr/bin/env bash
# Builds the benchmarks optimised and runs each; every benchmark prints the
# ratio of the editor's work to the bare work it stands on.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_BENCH=ON -DQUILLMOOR_TESTS=OFF
cmake --build build-bench -j"$(nproc)" --target bench
for benchmark in build-bench/bench/bench_*; do
    [ -f "$benchmark" ] && [ -x "$benchmark" ] || continue
    echo "== $(basename "$benchmark")"
    xvfb-run -a -s "-screen 0 1280x1024x24" "$benchmark" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
