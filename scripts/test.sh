#!/usr/bin/env bash
# Builds and runs every test: a sanitizer build on SQLite, then the normal
# build on SQLite and, against a private PostgreSQL server, every test again.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1
bash scripts/check_includes.sh || exit 1
bash scripts/check_format.sh || exit 1
jobs=${QEL_JOBS:-$(nproc)}

cmake -S . -B build-asan -G Ninja -DQEL_TESTS=ON -DQEL_SANITIZE=ON -DQEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build build-asan -j "$jobs" || exit 1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
( cd build-asan && ctest -j "$jobs" -L sqlite --output-on-failure ) | tail -n 25
asan=${PIPESTATUS[0]}

pgdir=$(mktemp -d /tmp/qelpg-XXXXXX)
chmod 755 "$pgdir"
trap 'bash scripts/pg.sh stop "$pgdir"; rm -rf "$pgdir"' EXIT
export QEL_TEST_PG
QEL_TEST_PG=$(bash scripts/pg.sh start "$pgdir") || { echo "PostgreSQL did not start" >&2; cat "$pgdir"/*.log >&2; exit 1; }

cmake -S . -B build -G Ninja -DQEL_TESTS=ON -DQEL_TEST_PG=ON >/dev/null || exit 1
cmake --build build -j "$jobs" || exit 1
( cd build && ctest -j "$jobs" --output-on-failure )
main=$?
[ "$asan" -eq 0 ] || echo "sanitizer build: tests failed" >&2
[ "$asan" -eq 0 ] && [ "$main" -eq 0 ]
