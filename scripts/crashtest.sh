#!/usr/bin/env bash
# Reliability of evaluated days: a generated client is evaluated once cleanly
# and its result tables dumped; on a fresh copy the same range run is killed
# with SIGKILL at random moments and started again until a run ends by
# itself; the result tables must equal the clean run's, row for row. On
# PostgreSQL the server is also stopped and started under a range run and
# under the queue poller, and a re-run must give the clean run's rows again.
#
#   bash scripts/crashtest.sh [--short] [sqlite|pg ...]
#     --short   a few persons and kill points (the CI form)
#   E2E_BUILD=DIR E2E_NOBUILD=1   use the binaries of an existing build
#   CRASH_KEEP=1                  keep the installations and dumps
#   QEL_TEST_PG=SERVICE           PostgreSQL server to use (no restart test);
#                                 without it a private server is started
set -uo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/e2e_lib.sh
source scripts/e2e_lib.sh

persons=40 days=30 kills=${CRASH_KILLS:-60}
if [ "${1:-}" = --short ]; then
  persons=6 days=10 kills=12
  shift
fi
backends=("$@")
[ ${#backends[@]} -gt 0 ] || backends=(sqlite pg)

[ -n "${E2E_NOBUILD:-}" ] || { bash scripts/setup.sh && e2e_build; } || exit 1
CRASH_BASE=$(mktemp -d /tmp/qelcrash-XXXXXX)
chmod 755 "$CRASH_BASE"
trap 'e2e_pg_stop; [ -n "${CRASH_KEEP:-}" ] || rm -rf "$CRASH_BASE"' EXIT
last=$(e2e_last_day "$days")
pnrTo=$(e2e_pnr "$persons")
failed=0
RANDOM=${E2E_SEED:-1}

# The log and error tables keep every run's rows: compared as sets there.
crash_dump() {  # DIR BACKEND DB
  e2e_dump "$@" | awk '/^== / { print; uniq = ($2 == "Nek001Log" || $2 == "Nek001Err"); delete seen; next }
                      !uniq || !seen[$0]++'
}

# crash_kills DIR BACKEND DB SECONDS — the kill loop; prints "kills restarts".
crash_kills() {
  local dir=$1 clean=$4 k=0 restarts=0 pid delay
  while [ "$k" -lt "$kills" ]; do
    e2e_qel_cmd "$dir" "$(e2e_pnr 1)" "$pnrTo" "$E2E_FROM" "$last"
    "${E2E_CMD[@]}" >>"$dir/kill.out" 2>&1 &
    pid=$!
    # A random moment of the clean run's span, never the very first instant.
    delay=$(awk -v r="$RANDOM" -v t="$clean" 'BEGIN { printf "%.3f", 0.02 + t * r / 32768 }')
    sleep "$delay"
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      k=$((k + 1))
    else
      wait "$pid" 2>/dev/null
    fi
    restarts=$((restarts + 1))
  done
  # Started again until a run ends by itself.
  e2e_qel "$dir" "$(e2e_pnr 1)" "$pnrTo" "$E2E_FROM" "$last" "$dir/final.out" || true
  echo "$k $restarts"
}

# The server stopped and started under the queue poller: the range goes in
# as requests (one key per five persons). A poller that loses the server
# while it works a request ends with the fatal report of the next unit's
# date read, and the request's rows stay; a poller started again once the
# server is back works the queue empty, and the rows must equal the clean
# run's. The poller reports in the error table (output mode 4), which the
# clean range run does not write, so that table is left out here.
crash_poller_start() {  # DIR
  env -C "$1/work" QEL_REGISTRY="$1/registry.ini" QEL_PIPE_DIR="$1/pipes" \
    "$(cd "$E2E_BUILD" && pwd)/qel" cred.ini "USER:BENCH#ALLE" >>"$1/poller.out" 2>&1 &
  CRASH_POLLER=$!
}
crash_queue() { e2e_psql "$1" -c "select count(*) from nekbasis.Nek001Prm" 2>/dev/null; }
crash_poller() {  # CLEAN_SECONDS
  local dir=$CRASH_BASE/pg-poll db=crash_poll_$$ p key left i rows=() diffs ended=running again=0
  e2e_generate "$dir" "$persons" "$days" pg "$db" || return 1
  for ((p = 1; p <= persons; p++)); do
    key=$(((p - 1) / 5 + 1))
    rows+=("($key, $p, 'BENCH', 'ALLE', timestamp '2026-01-01 00:00:00', '$(e2e_pnr $p)',
            to_timestamp('$E2E_FROM', 'YYYYMMDD'), to_timestamp('$last', 'YYYYMMDD'))")
  done
  e2e_psql "$db" -c "insert into nekbasis.Nek001Prm (PrmNum, PrmLfd, PrmSch, PRMUSR, PRMDAT, PrmPnr, PrmDvo, PrmDbi)
    values $(IFS=,; echo "${rows[*]}")"
  mkdir -p "$dir/pipes" "$dir/lumarvest_php/log"
  chmod 700 "$dir/pipes"
  sed -i 's/^USER=NO/USER=YES/' "$dir/inst/htdocs/lumarvest/cgi-bin/Qel.ini"
  crash_poller_start "$dir"
  sleep "$(awk -v t="$1" 'BEGIN { printf "%.3f", t / 3 }')"
  left=$(crash_queue "$db")
  bash scripts/pg.sh stop "$E2E_PGDIR"
  sleep 2
  E2E_PG=$(QEL_PG_FSYNC=${QEL_PG_FSYNC:-on} bash scripts/pg.sh start "$E2E_PGDIR")
  for ((i = 0; i < 900; i++)); do
    [ "$(crash_queue "$db")" = 0 ] && break
    if ! kill -0 "$CRASH_POLLER" 2>/dev/null; then
      wait "$CRASH_POLLER"
      ended="ended with $?"
      again=$((again + 1))
      crash_poller_start "$dir"
    fi
    sleep 0.2
  done
  left="$left before the stop, $(crash_queue "$db") at the end"
  kill -KILL "$CRASH_POLLER" 2>/dev/null
  wait "$CRASH_POLLER" 2>/dev/null
  E2E_SHARED_TABLES="Nek001Log" crash_dump "$dir" pg "$db" >"$dir.dump"
  E2E_SHARED_TABLES="Nek001Log" crash_dump "$CRASH_BASE/pg-clean" pg crash_clean_$$ >"$dir.clean.dump"
  diffs=$(diff "$dir.clean.dump" "$dir.dump" | grep -c '^[<>]')
  echo "pg: server stopped and started under the queue poller: the poller $ended, started again $again time(s); request rows $left; differences $diffs"
  if [ "$diffs" -ne 0 ] || [ "$(crash_queue "$db")" != 0 ]; then
    diff "$dir.clean.dump" "$dir.dump" | head -n 40 >&2
    return 1
  fi
}

crash_backend() {  # BACKEND
  local b=$1 db_clean= db_kill= t0 t1 clean kr diffs
  if [ "$b" = pg ]; then
    db_clean=crash_clean_$$ db_kill=crash_kill_$$
    if [ -n "${QEL_TEST_PG:-}" ] && [ -z "${E2E_PG:-}" ]; then
      e2e_pg_use "$QEL_TEST_PG"
    elif [ -z "${E2E_PG:-}" ]; then
      e2e_pg_start "$CRASH_BASE/pgserver" || return 1
    fi
  fi
  e2e_generate "$CRASH_BASE/$b-clean" "$persons" "$days" "$b" "$db_clean" || return 1
  t0=$(e2e_now)
  e2e_qel "$CRASH_BASE/$b-clean" "$(e2e_pnr 1)" "$pnrTo" "$E2E_FROM" "$last" || true
  t1=$(e2e_now)
  clean=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
  crash_dump "$CRASH_BASE/$b-clean" "$b" "$db_clean" >"$CRASH_BASE/$b-clean.dump"

  e2e_generate "$CRASH_BASE/$b-kill" "$persons" "$days" "$b" "$db_kill" || return 1
  kr=$(crash_kills "$CRASH_BASE/$b-kill" "$b" "$db_kill" "$clean")
  crash_dump "$CRASH_BASE/$b-kill" "$b" "$db_kill" >"$CRASH_BASE/$b-kill.dump"
  diffs=$(diff "$CRASH_BASE/$b-clean.dump" "$CRASH_BASE/$b-kill.dump" | grep -c '^[<>]')
  echo "$b: $persons persons x $days days (clean run ${clean} s, $(grep -vc '^==' "$CRASH_BASE/$b-clean.dump") rows):" \
    "kill points ${kr% *}, restarts ${kr#* }, differences $diffs"
  if [ "$diffs" -ne 0 ]; then
    diff "$CRASH_BASE/$b-clean.dump" "$CRASH_BASE/$b-kill.dump" | head -n 40 >&2
    failed=1
  fi

  # The server stopped and started under a range run: the run ends (or logs
  # in again); a re-run then gives the clean run's rows.
  if [ "$b" = pg ] && [ -z "${E2E_PG_SHARED:-}" ]; then
    local pid rc
    e2e_generate "$CRASH_BASE/pg-restart" "$persons" "$days" pg crash_restart_$$ || return 1
    e2e_qel_cmd "$CRASH_BASE/pg-restart" "$(e2e_pnr 1)" "$pnrTo" "$E2E_FROM" "$last"
    "${E2E_CMD[@]}" >"$CRASH_BASE/restart.out" 2>&1 &
    pid=$!
    sleep "$(awk -v t="$clean" 'BEGIN { printf "%.3f", t / 3 }')"
    bash scripts/pg.sh stop "$E2E_PGDIR"
    sleep 2
    E2E_PG=$(QEL_PG_FSYNC=${QEL_PG_FSYNC:-on} bash scripts/pg.sh start "$E2E_PGDIR")
    wait "$pid"
    rc=$?
    e2e_qel "$CRASH_BASE/pg-restart" "$(e2e_pnr 1)" "$pnrTo" "$E2E_FROM" "$last" || true
    crash_dump "$CRASH_BASE/pg-restart" pg crash_restart_$$ >"$CRASH_BASE/pg-restart.dump"
    diffs=$(diff "$CRASH_BASE/$b-clean.dump" "$CRASH_BASE/pg-restart.dump" | grep -c '^[<>]')
    echo "pg: server stopped and started under a range run: the run ended with $rc; after a re-run differences $diffs"
    if [ "$diffs" -ne 0 ]; then
      diff "$CRASH_BASE/$b-clean.dump" "$CRASH_BASE/pg-restart.dump" | head -n 40 >&2
      failed=1
    fi
  fi
  if [ "$b" = pg ] && [ -z "${E2E_PG_SHARED:-}" ]; then
    crash_poller "$clean" || failed=1
  fi
  if [ "$b" = pg ]; then
    for d in crash_clean_$$ crash_kill_$$ crash_restart_$$ crash_poll_$$; do e2e_psql postgres -c "drop database if exists $d with (force)"; done
  fi
  return 0
}

for b in "${backends[@]}"; do crash_backend "$b" || failed=1; done
exit $failed
