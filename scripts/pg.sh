#!/usr/bin/env bash
# A private PostgreSQL server for the tests: its own data directory in a
# temporary directory, Unix socket only, C collation.
#   scripts/pg.sh start DIR   -> prints the service text for QEL_TEST_PG
#   scripts/pg.sh stop DIR    (start DIR again restarts it on its data)
# The tests' server runs without fsync; QEL_PG_FSYNC=on gives one that flushes
# its WAL like a production server (the benchmark's).
set -euo pipefail
cmd=$1 dir=$2
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
run() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$cmd" in
  start)
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    # A stopped server is started again on its data directory.
    [ -d "$dir/data" ] || run "$bindir/initdb" -D "$dir/data" -U postgres --locale=C -E UTF8 -A trust >"$dir/initdb.log" 2>&1
    run "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -k '$dir' -p 5433 -c fsync=${QEL_PG_FSYNC:-off} -c max_connections=200" start >/dev/null
    echo "postgresql:$dir:5433/postgres"
    ;;
  stop)
    run "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    ;;
esac
