#!/usr/bin/env bash
# Reference dumps of the result tables, to show that a change keeps every
# result: 20 generated persons x 30 days, seeds 1 and 7, on SQLite and on
# PostgreSQL, and the seed-1 range evaluated twice on both.
#   scripts/refdump.sh OUTDIR          dumps of today's checkout into OUTDIR
#   scripts/refdump.sh OUTDIR REV      dumps of that revision (built aside)
# Compare two such folders with `diff -r`. E2E_BUILD names the build folder
# (default build-bench; a Release build of qel and qel_gen).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "$1" && cd "$1" && pwd)
rev=${2:-}
source scripts/e2e_lib.sh
work=$(mktemp -d /tmp/qelref-XXXXXX)
chmod 755 "$work"
trap 'e2e_pg_stop; rm -rf "$work"' EXIT
if [ -n "$rev" ]; then
  mkdir "$work/src"
  git archive "$rev" | tar -x -C "$work/src"
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BENCH=OFF >/dev/null
  cmake --build "$work/build" --target qel qel_gen -j "${QEL_JOBS:-$(nproc)}" >/dev/null
  E2E_BUILD=$work/build E2E_NOBUILD=1
fi
e2e_build
e2e_pg_start "$work/pg"
last=$(e2e_last_day 30)
for seed in 1 7; do
  export E2E_SEED=$seed
  e2e_generate "$work/sq$seed" 20 30
  e2e_qel "$work/sq$seed" "$(e2e_pnr 1)" "$(e2e_pnr 20)" "$E2E_FROM" "$last" || true
  e2e_dump "$work/sq$seed" >"$out/sqlite-seed$seed.dump"
  e2e_generate "$work/pg$seed" 20 30 pg "ref_$seed"
  e2e_qel "$work/pg$seed" "$(e2e_pnr 1)" "$(e2e_pnr 20)" "$E2E_FROM" "$last" || true
  e2e_dump "$work/pg$seed" pg "ref_$seed" >"$out/pg-seed$seed.dump"
  if [ "$seed" = 1 ]; then
    e2e_qel "$work/sq$seed" "$(e2e_pnr 1)" "$(e2e_pnr 20)" "$E2E_FROM" "$last" || true
    e2e_dump "$work/sq$seed" >"$out/sqlite-seed1-twice.dump"
    e2e_qel "$work/pg$seed" "$(e2e_pnr 1)" "$(e2e_pnr 20)" "$E2E_FROM" "$last" || true
    e2e_dump "$work/pg$seed" pg "ref_$seed" >"$out/pg-seed1-twice.dump"
  fi
done
wc -l "$out"/*.dump
