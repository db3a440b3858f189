#!/usr/bin/env bash
# Builds and runs the micro-benchmarks on SQLite and on a private PostgreSQL
# server of their own that flushes its WAL (fsync on), unlike the tests' server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target qel_bench -j "$(nproc)"
# Commits that flush to disk vary a lot: medians of five runs unless told otherwise.
[ $# -gt 0 ] || set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== SQLite"
QEL_TEST_BACKEND=sqlite ./build-bench/bench/qel_bench "$@"
pgdir=$(mktemp -d /tmp/qelpg-XXXXXX)
chmod 755 "$pgdir"
trap 'bash scripts/pg.sh stop "$pgdir"; rm -rf "$pgdir"' EXIT
QEL_TEST_PG=$(QEL_PG_FSYNC=on bash scripts/pg.sh start "$pgdir")
echo "== PostgreSQL (fsync on)"
QEL_TEST_BACKEND=pg QEL_TEST_PG=$QEL_TEST_PG ./build-bench/bench/qel_bench "$@"
