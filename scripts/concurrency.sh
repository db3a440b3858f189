#!/usr/bin/env bash
# Two qel runs that meet on the same persons give the rows of one run: on a
# generated client of 40 persons x 30 days, per round two range runs started
# at once, over the same range and over overlapping ranges (1-40 with 1-20),
# on a fresh and on an already evaluated client; every result table is
# compared with that of the same work done one run after the other, and no
# run may report an error. Then, on SQLite, pairs of runs started at once on
# fresh installations whose files are not yet in WAL mode must all log in.
#   scripts/concurrency.sh [--short] [sqlite|pg]   (default both; --short: 3 rounds, 20 log-in pairs)
#   CONC_ROUNDS=N, CONC_LOGINS=N                   other counts
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/e2e_lib.sh

rounds=${CONC_ROUNDS:-20} logins=${CONC_LOGINS:-200}
if [ "${1:-}" = --short ]; then
  rounds=${CONC_ROUNDS:-3} logins=${CONC_LOGINS:-20}
  shift
fi
backends=${1:-sqlite pg}
persons=40 days=30
last=$(e2e_last_day $days)
base=$(mktemp -d /tmp/qelconc-XXXXXX)
chmod 755 "$base"
trap 'e2e_pg_stop; rm -rf "$base"' EXIT
e2e_build
rc=0

# The result tables (the log rows name the runs; errors are counted apart).
conc_dump() { E2E_SHARED_TABLES="" e2e_dump "$@"; }
# Errors the runs reported (output mode 1: one "Message:" block each).
reported() { cat "$@" | grep -c '^Message:'; }

# A client in DIR (backend, database): generated, and for "evaluated" already
# worked once over the whole range.
client() {  # DIR BACKEND DB STATE
  e2e_generate "$1" $persons $days "$2" "$3"
  [ "$4" = evaluated ] && e2e_qel "$1" "$(e2e_pnr 1)" "$(e2e_pnr $persons)" "$E2E_FROM" "$last"
  return 0
}

# The reference: the same two runs one after the other.
reference() {  # BACKEND STATE SECOND_TO
  local dir=$base/ref db=conc_ref
  client "$dir" "$1" $db "$2"
  e2e_qel "$dir" "$(e2e_pnr 1)" "$(e2e_pnr $persons)" "$E2E_FROM" "$last" "$dir/a.out"
  e2e_qel "$dir" "$(e2e_pnr 1)" "$(e2e_pnr "$3")" "$E2E_FROM" "$last" "$dir/b.out"
  conc_dump "$dir" "$1" $db >"$base/ref-$1-$2-$3.dump"
  reported "$dir/a.out" "$dir/b.out" >"$base/ref-$1-$2-$3.errors"
  rm -rf "$dir"
}

for b in $backends; do
  # A server of its own that flushes its WAL: slower commits, as on a site,
  # leave two runs the time to meet (the tests' server without fsync hardly does).
  [ "$b" != pg ] || [ -n "${E2E_PG:-}" ] || e2e_pg_start "$base/pg"
  for state in fresh evaluated; do
    for second in $persons 20; do
      reference "$b" $state $second
      ref=$base/ref-$b-$state-$second.dump
      bad=0
      for ((i = 1; i <= rounds; i++)); do
        dir=$base/run db=conc_run
        client "$dir" "$b" $db $state
        e2e_qel_cmd "$dir" "$(e2e_pnr 1)" "$(e2e_pnr $persons)" "$E2E_FROM" "$last"
        "${E2E_CMD[@]}" >"$dir/a.out" 2>&1 &
        a=$!
        e2e_qel_cmd "$dir" "$(e2e_pnr 1)" "$(e2e_pnr $second)" "$E2E_FROM" "$last"
        "${E2E_CMD[@]}" >"$dir/b.out" 2>&1 &
        bpid=$!
        wait $a || { echo "$b $state round $i: the first run failed" >&2; bad=$((bad + 1)); }
        wait $bpid || { echo "$b $state round $i: the second run failed" >&2; bad=$((bad + 1)); }
        conc_dump "$dir" "$b" $db >"$dir.dump"
        if [ "$(reported "$dir/a.out" "$dir/b.out")" != "$(cat "$base/ref-$b-$state-$second.errors")" ]; then
          echo "$b $state round $i: $(reported "$dir/a.out" "$dir/b.out") errors reported, one after the other $(cat "$base/ref-$b-$state-$second.errors")" >&2
          grep -h -A4 '^Message:' "$dir/a.out" "$dir/b.out" | head -n 20 >&2
          bad=$((bad + 1))
        fi
        if ! cmp -s "$ref" "$dir.dump"; then
          echo "$b $state 1-$persons with 1-$second, round $i: $(diff "$ref" "$dir.dump" | grep -c '^[<>]') lines differ" >&2
          diff "$ref" "$dir.dump" | head -n 20 >&2
          bad=$((bad + 1))
        fi
        rm -rf "$dir" "$dir.dump"
      done
      echo "$b, $state client, 1-$persons with 1-$second at once: $rounds rounds, $bad failed ($(grep -vc '^==' "$ref") rows compared, $(cat "$base/ref-$b-$state-$second.errors") errors reported by the runs one after the other)"
      [ "$bad" -eq 0 ] || rc=1
    done
  done
done

# Fresh installations whose files are still in rollback-journal mode: both
# runs of each pair log in (the switch to WAL waits like any other statement).
if [[ " $backends " == *" sqlite "* ]]; then
  e2e_generate "$base/login" 2 1
  for f in "$base"/login/db/*.db; do sqlite3 "$f" "pragma journal_mode = delete" >/dev/null; done
  cp -r "$base/login/db" "$base/login/db.orig"
  failed=0
  for ((i = 1; i <= logins; i++)); do
    rm -rf "$base/login/db" && cp -r "$base/login/db.orig" "$base/login/db"
    e2e_qel_cmd "$base/login" "$(e2e_pnr 1)" "$(e2e_pnr 2)" "$E2E_FROM" "$E2E_FROM"
    "${E2E_CMD[@]}" >"$base/login/a.out" 2>&1 &
    a=$!
    "${E2E_CMD[@]}" >"$base/login/b.out" 2>&1 &
    bpid=$!
    wait $a || { failed=$((failed + 1)); grep -h "DB-Anmeldung" "$base/login/a.out" >&2; }
    wait $bpid || { failed=$((failed + 1)); grep -h "DB-Anmeldung" "$base/login/b.out" >&2; }
  done
  echo "sqlite, fresh installation: $logins pairs started at once, $failed runs failed"
  [ "$failed" -eq 0 ] || rc=1
fi
exit $rc
