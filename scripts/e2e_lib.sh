# Functions of the end-to-end scripts (bench.sh, crashtest.sh): a Release
# build, generated installations on SQLite or PostgreSQL, qel runs in range
# mode and a dump of the result tables. Source it from the repository root.

E2E_BUILD=${E2E_BUILD:-build-bench}
E2E_FROM=${E2E_FROM:-20261116}   # first day of the generated range (a Monday)

e2e_build() {
  [ -z "${E2E_NOBUILD:-}" ] || return 0
  cmake -S . -B "$E2E_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$E2E_BUILD" --target qel qel_gen qel_replay -j "${QEL_JOBS:-$(nproc)}" >/dev/null
}

e2e_last_day() {  # DAYS -> yyyymmdd of the range's last day
  date -d "$E2E_FROM + $(($1 - 1)) days" +%Y%m%d
}

e2e_pnr() { printf '%08d' "$1"; }

# A private PostgreSQL server for the run; E2E_PG holds its service text
# ("postgresql:DIR:PORT/postgres"), E2E_PGDIR its directory.
e2e_pg_start() {
  E2E_PGDIR=$1
  mkdir -p "$E2E_PGDIR"
  chmod 755 "$E2E_PGDIR"
  E2E_PG=$(QEL_PG_FSYNC=${QEL_PG_FSYNC:-on} bash scripts/pg.sh start "$E2E_PGDIR")
  E2E_PGPORT=5433
}
# A server someone else runs ("postgresql:DIR:PORT/DB"); never stopped here.
e2e_pg_use() {
  E2E_PG=$1
  E2E_PGDIR=$(echo "$1" | sed -E 's/^postgresql:(.*):([0-9]+)\/.*$/\1/')
  E2E_PGPORT=$(echo "$1" | sed -E 's/^postgresql:(.*):([0-9]+)\/.*$/\2/')
  E2E_PG_SHARED=1
}
e2e_pg_stop() { [ -z "${E2E_PGDIR:-}" ] || [ -n "${E2E_PG_SHARED:-}" ] || bash scripts/pg.sh stop "$E2E_PGDIR"; }
e2e_psql() {  # DB SQL...
  local db=$1; shift
  PGOPTIONS='-c client_min_messages=warning' psql -X -q -A -t -h "$E2E_PGDIR" -p "${E2E_PGPORT:-5433}" -U postgres -d "$db" -v ON_ERROR_STOP=1 "$@"
}
e2e_pg_service() { echo "${E2E_PG%/*}/$1"; }

# e2e_generate DIR PERSONS DAYS [pg DB] — a generated installation in DIR.
e2e_generate() {
  local dir=$1 persons=$2 days=$3 backend=${4:-sqlite} db=${5:-}
  rm -rf "$dir"
  mkdir -p "$dir"
  local args=("$dir" --persons "$persons" --days "$days" --from "$E2E_FROM" --seed "${E2E_SEED:-1}")
  if [ "$backend" = pg ]; then
    e2e_psql postgres -c "drop database if exists $db with (force)" -c "create database $db template template0 encoding 'UTF8' lc_collate 'C' lc_ctype 'C'"
    args+=(--pg "$(e2e_pg_service "$db")")
    # An older revision's generator (refdump.sh REV) logs in as postgres unasked.
    local usage
    usage=$("$E2E_BUILD/qel_gen" 2>&1 || true)
    case $usage in *--login*) args+=(--login postgres) ;; esac
  fi
  # The test server trusts its socket: the password is empty.
  "$E2E_BUILD/qel_gen" "${args[@]}" >"$dir/rows.txt" </dev/null
}

# e2e_qel DIR PNRFROM PNRTO FROM TO [OUT] — one range run; the exit code of qel.
e2e_qel() {
  e2e_qel_cmd "$@"
  "${E2E_CMD[@]}" >"${6:-/dev/null}" 2>&1
}
# The command line of such a run in E2E_CMD, for a caller that needs qel's own
# process id ("${E2E_CMD[@]}" & gives it in $!).
e2e_qel_cmd() {
  E2E_CMD=(env -C "$1/work" QEL_REGISTRY="$1/registry.ini" QEL_AUSGABE="${QEL_AUSGABE:-1}"
    "$(cd "$E2E_BUILD" && pwd)/qel" cred.ini "$2" "$3" "$4" "$5")
}

e2e_now() { date +%s.%N; }

# e2e_workers DIR PERSONS DAYS WORKERS — that many qel processes on disjoint
# person ranges at once; fails when one of them fails.
e2e_workers() {
  local dir=$1 persons=$2 days=$3 workers=$4 last pids=() w from to rc=0
  last=$(e2e_last_day "$days")
  for ((w = 0; w < workers; w++)); do
    from=$((w * persons / workers + 1)) to=$(((w + 1) * persons / workers))
    [ "$from" -le "$to" ] || continue
    e2e_qel "$dir" "$(e2e_pnr $from)" "$(e2e_pnr $to)" "$E2E_FROM" "$last" "$dir/worker$w.out" &
    pids+=($!)
  done
  for w in "${pids[@]}"; do wait "$w" || rc=1; done
  return $rc
}

# Result tables, without their time stamps and the texts that name the run
# itself: one sorted line per row.
E2E_RESULT_TABLES="Nek328Bup Nek327Tag Nek320Qel Nek331Zkb Nek331Zka Nek331Zkn Nek320Svt Nek320Sv2 Nek332Jav
  Nek320Sal Nek329Ztg Nek320Lbr Nek320Lb2 Nek320Lb3 Nek321Bch Nek382PRT"
E2E_SHARED_TABLES="Nek001Log Nek001Err"
e2e_skip_column() {
  case "${1,,}" in
    *dat | taglta | logstz | logprm) return 0 ;;
  esac
  return 1
}

# e2e_dump DIR [pg DB] — the dump on standard output. A NULL number reads
# as 0 and a NULL text as empty, as the program's readers see them (a day
# evaluated for the first time leaves NULL where a re-evaluation writes 0).
e2e_dump() {
  local dir=$1 backend=${2:-sqlite} db=${3:-} t cols c ty list schema file
  for t in $E2E_RESULT_TABLES $E2E_SHARED_TABLES; do
    case " $E2E_SHARED_TABLES " in *" $t "*) schema=nekbasis file=NEKBASIS ;; *) schema=bench file=BENCH ;; esac
    if [ "$backend" = pg ]; then
      cols=$(e2e_psql "$db" -F ' ' -c "select column_name, replace(data_type, ' ', '_') from information_schema.columns where table_schema = '$schema' and table_name = lower('$t') order by ordinal_position")
    else
      cols=$(sqlite3 -separator ' ' "$dir/db/$file.db" "select name, replace(type, ' ', '_') from pragma_table_info('$t')")
    fi
    list=
    while read -r c ty; do
      [ -n "$c" ] || continue
      e2e_skip_column "$c" && continue
      # The reset of a re-evaluated day's balance row writes "0" where the
      # first evaluation's insert leaves NULL.
      [ "${c,,}" != qelzkt ] || ty=int
      case "${ty,,}" in
        int* | numeric* | double* | real*) list+="${list:+, }coalesce(cast($c as text), '0')" ;;
        varchar* | char* | text* | character*) list+="${list:+, }coalesce($c, '')" ;;
        *) list+="${list:+, }coalesce(cast($c as text), '~')" ;;
      esac
    done <<<"$cols"
    echo "== $t"
    if [ "$backend" = pg ]; then
      e2e_psql "$db" -F '|' -c "select $list from $schema.$t" | LC_ALL=C sort
    else
      sqlite3 -separator '|' "$dir/db/$file.db" "select $list from $t" | LC_ALL=C sort
    fi
  done
}

# Statements per evaluated day from a run with the trace on: "days|total|reads|writes|other|commits"
# of the day passes, then "|total|reads|writes|other|commits" of the whole run
# (period passes and the persons' set-up included), or empty when the program
# prints no such figures.
e2e_stats() {  # OUTFILE
  awk '/ days evaluated$/ { d = $1 }
       /^day passes: / { gsub(/[(),;]/, " "); t = $3; r = $9; w = $11; o = $13; c = $15 }
       /^whole run: / { gsub(/[(),;]/, " "); wt = $3; wr = $9; ww = $11; wo = $13; wc = $15 }
       END { if (d != "") printf "%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s\n", d, t, r, w, o, c, wt, wr, ww, wo, wc }' "$1"
}
