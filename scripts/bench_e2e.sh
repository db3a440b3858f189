# The end-to-end benchmark (sourced by bench.sh): a generated client
# evaluated in range mode on SQLite (file and tmpfs) and on PostgreSQL with
# 1, 2, 4, 8, 12 and 16 workers (BENCH_WORKERS="..." another list), the
# growth runs, and the equality of a benchmark run
# with the same range evaluated one person at a time.
#   bench.sh PERSONS DAYS        the table at that size (default 1000 x 30)
#   bench.sh --quick             a small size
#   bench.sh --smoke             the CI check: statements per ordinary day
#                                must not rise above bench/statements_per_day,
#                                nor those of a 2-day range (the nightly shape,
#                                whole run) above bench/statements_per_day_2days
#   bench.sh --smoke pg          the same on PostgreSQL for the round trips per
#                                evaluated day (bench/round_trips_per_day), and
#                                the days' writes sent ahead change no result
# shellcheck source=scripts/e2e_lib.sh
source scripts/e2e_lib.sh

BENCH_ROWS=()
bench_row() {  # CASE PERSONDAYS SECONDS STATS
  local pd=$2 s=$3 st=$4 rate counts=-
  rate=$(awk -v p="$pd" -v s="$s" 'BEGIN { printf "%.0f", (s > 0 ? p / s : 0) }')
  [ -z "$st" ] || counts=$(echo "$st" | awk -F'|' '{ printf "%s (r %s, w %s, o %s, c %s)", $2, $3, $4, $5, $6 }')
  BENCH_ROWS+=("$(printf '| %-26s | %8s | %8.2f | %9s | %-36s |' "$1" "$pd" "$s" "$rate" "$counts")")
}

bench_print() {
  echo
  echo "qel end to end, $(nproc) cores, $(date -u +%Y-%m-%d), generated client seed ${E2E_SEED:-1}"
  echo "| run                        | p-days   | wall s   | p-days/s  | statements per evaluated day         |"
  echo "|----------------------------|----------|----------|-----------|--------------------------------------|"
  printf '%s\n' "${BENCH_ROWS[@]}"
}

# bench_counts DIR BACKEND DB PERSONS DAYS — a short run with the trace on, for
# the statement figures (the trace's own output would distort the timing).
bench_counts() {
  local dir=$1 backend=$2 db=$3 persons=$4 days=$5 n
  n=$((persons < 50 ? persons : 50))
  e2e_generate "$dir.count" "$n" "$days" "$backend" "${db}_count"
  DEBUG_QEL=1 e2e_qel "$dir.count" "$(e2e_pnr 1)" "$(e2e_pnr "$n")" "$E2E_FROM" "$(e2e_last_day "$days")" "$dir.count/trace.out" || true
  echo "$(e2e_stats "$dir.count/trace.out")$(bench_trips "$dir.count/trace.out")"
  rm -rf "$dir.count"
  [ "$backend" != pg ] || e2e_psql postgres -c "drop database if exists ${db}_count with (force)"
}

# PostgreSQL's round trips of a traced run, "|day passes|whole run|days sent
# ahead|days evaluated again" per evaluated day; nothing on SQLite.
bench_trips() {  # OUTFILE
  awk '/^round trips: / { gsub(/[,;]/, " "); printf "|%s|%s|%s|%s", $3, $11, $16, $21 }' "$1"
}

# bench_sqlite NAME BASEDIR PERSONS DAYS — prints the seconds of the run.
bench_sqlite() {
  local dir=$2/$1 t0 t1
  e2e_generate "$dir" "$3" "$4"
  t0=$(e2e_now)
  e2e_qel "$dir" "$(e2e_pnr 1)" "$(e2e_pnr "$3")" "$E2E_FROM" "$(e2e_last_day "$4")" "$dir/run.out" ||
    echo "qel ended with an error on $1, see $dir/run.out" >&2
  t1=$(e2e_now)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }'
}

bench_pg() {  # WORKERS BASEDIR PERSONS DAYS
  local dir=$2/pg$1 t0 t1
  e2e_generate "$dir" "$3" "$4" pg "bench_w$1"
  t0=$(e2e_now)
  e2e_workers "$dir" "$3" "$4" "$1" || echo "a qel worker ended with an error, see $dir/worker*.out" >&2
  t1=$(e2e_now)
  e2e_psql postgres -c "drop database if exists bench_w$1 with (force)"
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }'
}

# The floor: the run's statement stream, captured by the layer, replayed
# through the SQLite library alone (qel_replay) on copies of the installation
# taken before the run, one on tmpfs and one on the file system; the
# replays' result tables must equal the engine's. Prints the replay seconds
# "TMPFS FILE" (the replay's own clock, the capture already read).
bench_floor() {  # TMPFSBASE FILEBASE PERSONS DAYS
  local dir=$1/floor cap=$1/floor.cap where t=() ok=0
  e2e_generate "$dir" "$3" "$4"
  for where in "$1" "$2"; do
    rm -rf "$where/replay"
    mkdir -p "$where/replay"
    cp -r "$dir/db" "$where/replay/db"
  done
  QEL_STATEMENT_CAPTURE=$cap e2e_qel "$dir" "$(e2e_pnr 1)" "$(e2e_pnr "$3")" "$E2E_FROM" "$(e2e_last_day "$4")" \
    "$dir/run.out" || echo "qel ended with an error on the floor's run, see $dir/run.out" >&2
  e2e_dump "$dir" >"$1/floor-engine.dump"
  for where in "$1" "$2"; do
    "$E2E_BUILD/qel_replay" "$cap" "$where/replay/db" >"$where/replay.out" || cat "$where/replay.out" >&2
    t+=("$(sed -nE 's/.*, ([0-9.]+) s$/\1/p' "$where/replay.out")")
    e2e_dump "$where/replay" >"$where/floor-replay.dump"
    if ! cmp -s "$1/floor-engine.dump" "$where/floor-replay.dump"; then
      echo "DIFFERENT result tables: engine vs replay of its statements (diff $1/floor-engine.dump $where/floor-replay.dump)" >&2
      ok=1
    fi
  done
  rm -f "$cap"
  [ "$ok" -ne 0 ] || echo "result tables of the replays (tmpfs and file) = the engine's ($(grep -vc '^==' "$1/floor-engine.dump") rows); $(cat "$1/replay.out")" >"$1/floor.verdict"
  echo "${t[0]:-0} ${t[1]:-0}"
}

bench_ratio_row() {  # NAME A B
  BENCH_ROWS+=("$(awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "| %-26s | %8s | %8.2f | %9s | %-36s |", n, "", (b > 0 ? a / b : 0), "", "" }')")
}

# The nightly shape: PERSONS (the table's, or BENCH_NIGHTLY) x 2 days on SQLite (file and tmpfs), with the
# statements per evaluated day of the whole run (a run of its own with the trace on).
bench_nightly() {  # TMPFSBASE FILEBASE PERSONS
  local s st
  st=$(bench_counts_whole "$2/night" "$3" 2)
  s=$(bench_sqlite night "$2" "$3" 2)
  bench_row "nightly $3 x 2, file" "$(($3 * 2))" "$s" "$st"
  s=$(bench_sqlite night "$1" "$3" 2)
  bench_row "nightly $3 x 2, tmpfs" "$(($3 * 2))" "$s" "$st"
}

# bench_counts_whole DIR PERSONS DAYS — the whole run's figures, in the fields
# bench_row shows, of a run over every person with the trace on.
bench_counts_whole() {
  local dir=$1
  e2e_generate "$dir" "$2" "$3"
  DEBUG_QEL=1 e2e_qel "$dir" "$(e2e_pnr 1)" "$(e2e_pnr "$2")" "$E2E_FROM" "$(e2e_last_day "$3")" "$dir/trace.out" || true
  e2e_stats "$dir/trace.out" | awk -F'|' '{ printf "%s|%s|%s|%s|%s|%s\n", $1, $7, $8, $9, $10, $11 }'
  rm -rf "$dir"
}

# The benchmark run's result tables equal those of the same range evaluated
# one person at a time (the speed-ups change no result).
bench_equality() {  # BASEDIR PERSONS DAYS
  local base=$1 persons=$2 days=$3 last p ok=0
  last=$(e2e_last_day "$days")
  e2e_generate "$base/eq-range" "$persons" "$days"
  e2e_generate "$base/eq-single" "$persons" "$days"
  e2e_qel "$base/eq-range" "$(e2e_pnr 1)" "$(e2e_pnr "$persons")" "$E2E_FROM" "$last" || true
  for ((p = 1; p <= persons; p++)); do
    e2e_qel "$base/eq-single" "$(e2e_pnr $p)" "$(e2e_pnr $p)" "$E2E_FROM" "$last" || true
  done
  # The log rows name the run's own person range; they are left out here.
  E2E_SHARED_TABLES="Nek001Err" e2e_dump "$base/eq-range" >"$base/eq-range.dump"
  E2E_SHARED_TABLES="Nek001Err" e2e_dump "$base/eq-single" >"$base/eq-single.dump"
  if cmp -s "$base/eq-range.dump" "$base/eq-single.dump"; then
    echo "result tables of the range run = one person at a time ($persons persons x $days days, $(grep -vc '^==' "$base/eq-range.dump") rows)"
  else
    echo "DIFFERENT result tables: range run vs one person at a time (diff $base/eq-range.dump $base/eq-single.dump)" >&2
    ok=1
  fi
  return $ok
}

bench_e2e_main() {
  local persons=${1:-1000} days=${2:-30} base file tmpfs st pd rc=0
  e2e_build
  BENCH_BASE=$(mktemp -d /tmp/qelbench-e2e-XXXXXX)
  BENCH_TMPFS=$(mktemp -d /dev/shm/qelbench-XXXXXX)
  trap 'e2e_pg_stop; rm -rf "$BENCH_BASE" "$BENCH_TMPFS"' EXIT
  base=$BENCH_BASE tmpfs=$BENCH_TMPFS
  chmod 755 "$base"
  pd=$((persons * days))

  file=$(bench_sqlite file "$base" "$persons" "$days")
  st=$(bench_counts "$base/sq" sqlite - "$persons" "$days")
  bench_row "SQLite file (WAL)" "$pd" "$file" "$st"
  local mem
  mem=$(bench_sqlite mem "$tmpfs" "$persons" "$days")
  bench_row "SQLite tmpfs" "$pd" "$mem" "$st"
  bench_ratio_row "ratio file / tmpfs" "$file" "$mem"
  local floor
  floor=$(bench_floor "$tmpfs" "$base" "$persons" "$days") || rc=1
  bench_row "floor: replay, tmpfs" "$pd" "${floor% *}" ""
  bench_ratio_row "ratio engine/replay tmpfs" "$mem" "${floor% *}"
  bench_row "floor: replay, file" "$pd" "${floor#* }" ""
  bench_ratio_row "ratio engine/replay file" "$file" "${floor#* }"

  e2e_pg_start "$base/pgserver"
  st=$(bench_counts "$base/pgc" pg bench_c "$persons" "$days")
  local w s
  for w in ${BENCH_WORKERS:-1 2 4 8 12 16}; do
    s=$(bench_pg "$w" "$base" "$persons" "$days")
    bench_row "PostgreSQL, $w worker(s)" "$pd" "$s" "$st"
  done

  # Growth: a quarter, half and all of the persons (250, 500, 1000 at the
  # default size); the time per person-day must stay flat (within 20 %).
  local g per=() verdict
  for g in $((persons / 4)) $((persons / 2)) "$persons"; do
    s=$(bench_sqlite "grow$g" "$base" "$g" "$days")
    rm -rf "$base/grow$g"
    bench_row "growth SQLite $g persons" "$((g * days))" "$s" ""
    per+=("$(awk -v s="$s" -v p="$((g * days))" 'BEGIN { printf "%.9f", s / p }')")
  done
  verdict=$(printf '%s\n' "${per[@]}" | awk 'NR == 1 || $1 < lo { lo = $1 } NR == 1 || $1 > hi { hi = $1 }
    END { printf "%s (max/min of time per person-day %.2f)", (hi <= lo * 1.2 ? "flat" : "NOT flat"), (lo > 0 ? hi / lo : 0) }')
  bench_nightly "$tmpfs" "$base" "${BENCH_NIGHTLY:-$persons}"
  bench_print
  echo "growth: $verdict"
  echo "$st" | awk -F'|' 'NF >= 15 { printf "PostgreSQL round trips per evaluated day: %s in the whole run, %s in the day passes (%s statements there); %s of %s day passes sent ahead evaluated again\n", $13, $12, $2, $15, $14 }' 
  [ ! -f "$tmpfs/floor.verdict" ] || cat "$tmpfs/floor.verdict"
  bench_equality "$base" "$((persons < 20 ? persons : 20))" "$days" || rc=1
  return $rc
}

# CI: at a small size the statements per ordinary day must not rise above
# the figure measured when the benchmark was last taken; on PostgreSQL the
# round trips per evaluated day, and the rows equal those of the run whose
# statements each wait for their answer and of the run whose every third day
# is made void and evaluated again.
bench_smoke() {  # [sqlite|pg]
  local backend=${1:-sqlite} base limit st per file=bench/statements_per_day v
  e2e_build
  BENCH_BASE=$(mktemp -d /tmp/qelbench-smoke-XXXXXX)
  chmod 755 "$BENCH_BASE"
  trap 'e2e_pg_stop; rm -rf "$BENCH_BASE"' EXIT
  base=$BENCH_BASE
  if [ "$backend" = pg ]; then
    file=bench/round_trips_per_day
    if [ -n "${QEL_TEST_PG:-}" ]; then e2e_pg_use "$QEL_TEST_PG"; else e2e_pg_start "$base/pgserver"; fi
  fi
  limit=$(grep -v '^#' "$file" | head -n 1)
  e2e_generate "$base/s" 20 14 "$backend" smoke${$}s
  DEBUG_QEL=1 e2e_qel "$base/s" "$(e2e_pnr 1)" "$(e2e_pnr 20)" "$E2E_FROM" "$(e2e_last_day 14)" "$base/s/trace.out" || true
  st=$(e2e_stats "$base/s/trace.out")
  if [ -z "$st" ]; then
    echo "smoke: the run printed no statement figures (no days evaluated?)" >&2
    return 1
  fi
  per=$(echo "$st" | cut -d'|' -f2)
  if [ "$backend" != pg ]; then
    echo "smoke: $(echo "$st" | cut -d'|' -f1) days, $per statements per evaluated day (limit $limit)"
    awk -v p="$per" -v l="$limit" 'BEGIN { exit !(p <= l) }' || return 1
    # The nightly shape: 50 persons over 2 days, the whole run.
    limit=$(grep -v '^#' bench/statements_per_day_2days | head -n 1)
    e2e_generate "$base/n" 50 2
    DEBUG_QEL=1 e2e_qel "$base/n" "$(e2e_pnr 1)" "$(e2e_pnr 50)" "$E2E_FROM" "$(e2e_last_day 2)" "$base/n/trace.out" || true
    st=$(e2e_stats "$base/n/trace.out")
    if [ -z "$st" ]; then
      echo "smoke: the 2-day run printed no statement figures" >&2
      return 1
    fi
    per=$(echo "$st" | cut -d'|' -f7)
    echo "smoke: 2-day range, $(echo "$st" | cut -d'|' -f1) days, $per statements per evaluated day, whole run (limit $limit)"
    awk -v p="$per" -v l="$limit" 'BEGIN { exit !(p <= l) }' || return 1
    # The capture holds the whole stream: its replay gives the engine's tables.
    mkdir -p "$base/ft" "$base/ff"
    bench_floor "$base/ft" "$base/ff" 20 14 >/dev/null || return 1
    echo "smoke: $(cat "$base/ft/floor.verdict")"
    return 0
  fi
  st=$(bench_trips "$base/s/trace.out")
  per=$(echo "$st" | cut -d'|' -f3)
  echo "smoke: $per round trips per evaluated day on PostgreSQL (day passes $(echo "$st" | cut -d'|' -f2), days evaluated again $(echo "$st" | cut -d'|' -f5); limit $limit)"
  local rc=0
  awk -v p="$per" -v l="$limit" 'BEGIN { exit !(p <= l) }' || rc=1
  e2e_dump "$base/s" pg smoke${$}s >"$base/s.dump"
  for v in "QEL_PG_PIPELINE=off" "QEL_TEST_VOID_DAYS=3"; do
    e2e_generate "$base/v" 20 14 pg smoke${$}v
    (
      export "${v?}"
      e2e_qel "$base/v" "$(e2e_pnr 1)" "$(e2e_pnr 20)" "$E2E_FROM" "$(e2e_last_day 14)"
    ) || true
    e2e_dump "$base/v" pg smoke${$}v >"$base/v.dump"
    if cmp -s "$base/s.dump" "$base/v.dump"; then
      echo "smoke: result tables with $v = the run's ($(grep -vc '^==' "$base/s.dump") rows)"
    else
      echo "smoke: DIFFERENT result tables with $v (diff $base/s.dump $base/v.dump)" >&2
      rc=1
    fi
  done
  e2e_psql postgres -c "drop database if exists smoke${$}s with (force)" -c "drop database if exists smoke${$}v with (force)"
  return $rc
}
