#!/usr/bin/env bash
# The benchmarks: start-up time and peak memory beside the toolkit's floor, on a private X
# server, then the core's handlers and one drawn piece click. Release build in build-bench/.
#   bench/run.sh [RUNS]   (RUNS start-ups of each program, 9 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
runs=${1:-9}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTRABADILLO_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target trabadillo bench_floor bench_core bench_widgets startup_timer >/dev/null

source tests/support/private_x.sh
runtime=''
trap 'kill ${private_x:-} 2>/dev/null || true; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT
start_private_x 1280x1024
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then runtime=$(mktemp -d); export XDG_RUNTIME_DIR=$runtime; fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game_ms=() game_kb=() floor_ms=() floor_kb=()
for _ in $(seq "$runs"); do  # side by side, so that both see the same machine
    read -r ms kb < <(build-bench/bench/startup_timer build-bench/src/trabadillo); game_ms+=("$ms"); game_kb+=("$kb")
    read -r ms kb < <(build-bench/bench/startup_timer build-bench/bench/bench_floor); floor_ms+=("$ms"); floor_kb+=("$kb")
done
gm=$(printf '%s\n' "${game_ms[@]}" | median); fm=$(printf '%s\n' "${floor_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median); fk=$(printf '%s\n' "${floor_kb[@]}" | median)
echo "Start-up to the first window, median of $runs (target: at most 1.3 x the floor)"
printf '  game %8.1f ms   floor %8.1f ms   ratio %.2f\n' "$gm" "$fm" "$(echo "$gm / $fm" | bc -l)"
echo "Peak resident memory, median of $runs (target: at most 1.3 x the floor)"
printf '  game %8d kB   floor %8d kB   ratio %.2f\n' "$gk" "$fk" "$(echo "$gk / $fk" | bc -l)"
echo
echo "The core (targets: a play click under 1 us, the replay forward and back under 100 us)"
build-bench/bench/bench_core --benchmark_min_time=0.2
echo
echo "Through the widgets, offscreen (target: under 1 ms)"
build-bench/bench/bench_widgets --benchmark_min_time=0.2
