#!/usr/bin/env bash
# Builds and runs the micro-benchmarks on SQLite and on a private PostgreSQL
# server of their own that flushes its WAL (fsync on), unlike the tests' server.
#   QEL_BENCH_BEFORE=<revision>  also builds that revision's layer with today's
#                                benchmarks and runs both, one after the other,
#                                on the same servers
#   QEL_BENCH_CPU=<n>            runs server and benchmark on that one CPU
#                                (steadier figures on a busy machine)
# Arguments go to the benchmark; without any, medians of five repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."
# End to end (scripts/bench_e2e.sh): "bench.sh PERSONS [DAYS]", "--quick",
# "--smoke [pg]"; without arguments the micro-benchmarks, then the end-to-end table.
case "${1:-}" in
  "")
    bash "$0" --micro || exit $?
    set -- 1000 30
    ;&
  [0-9]* | --quick | --smoke)
    bash scripts/setup.sh
    source scripts/bench_e2e.sh
    case "$1" in
      --quick) bench_e2e_main 40 14 ;;
      --smoke) bench_smoke "${2:-sqlite}" ;;
      *) bench_e2e_main "$@" ;;
    esac
    exit $?
    ;;
  --micro) shift ;;
esac
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target qel_bench -j "${QEL_JOBS:-$(nproc)}"
# Commits that flush to disk vary a lot: medians of five runs unless told otherwise.
[ $# -gt 0 ] || set -- --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true

pin=()
[ -z "${QEL_BENCH_CPU:-}" ] || pin=(taskset -c "$QEL_BENCH_CPU")

work=$(mktemp -d /tmp/qelbench-XXXXXX)
chmod 755 "$work"
pgdir=$work/pg
trap 'bash scripts/pg.sh stop "$pgdir"; rm -rf "$work"' EXIT

binaries=("after:./build-bench/bench/qel_bench")
if [ -n "${QEL_BENCH_BEFORE:-}" ]; then
  mkdir "$work/before"
  git archive "$QEL_BENCH_BEFORE" | tar -x -C "$work/before"
  rm -rf "$work/before/bench" && cp -r bench "$work/before/bench"
  cmake -S "$work/before" -B "$work/before/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/before/build" --target qel_bench -j "${QEL_JOBS:-$(nproc)}" >/dev/null
  binaries=("before ($QEL_BENCH_BEFORE):$work/before/build/bench/qel_bench" "${binaries[@]}")
fi

mkdir "$pgdir"
QEL_TEST_PG=$(QEL_PG_FSYNC=on "${pin[@]}" bash scripts/pg.sh start "$pgdir")
for backend in sqlite pg; do
  for entry in "${binaries[@]}"; do
    name=SQLite; [ "$backend" = sqlite ] || name="PostgreSQL (fsync on)"
    echo "== $name: ${entry%%:*}"
    QEL_TEST_BACKEND=$backend QEL_TEST_PG=$QEL_TEST_PG "${pin[@]}" "${entry#*:}" "$@"
  done
done
