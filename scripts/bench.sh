#!/usr/bin/env bash
# Builds and runs the micro-benchmarks on SQLite and on a private PostgreSQL server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target qel_bench -j "$(nproc)"
echo "== SQLite"
QEL_TEST_BACKEND=sqlite ./build-bench/bench/qel_bench "$@"
pgdir=$(mktemp -d /tmp/qelpg-XXXXXX)
chmod 755 "$pgdir"
trap 'bash scripts/pg.sh stop "$pgdir"; rm -rf "$pgdir"' EXIT
QEL_TEST_PG=$(bash scripts/pg.sh start "$pgdir")
echo "== PostgreSQL"
QEL_TEST_BACKEND=pg QEL_TEST_PG=$QEL_TEST_PG ./build-bench/bench/qel_bench "$@"
