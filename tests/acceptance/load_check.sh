#!/usr/bin/env bash
# Loads one case into a scratch SQLite installation (schema, calendar,
# common.sql, the case's rows.sql) and runs each check's query once, so a
# case's SQL can be tried before qel ever runs on it. Evaluates nothing.
#   tests/acceptance/load_check.sh cases/<name>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
case_dir=$(cd "$1" && pwd)
tmp=$(mktemp -d /tmp/qelacc-load-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
cat "$root"/schema/nekbasis/*.sql | sqlite3 -bail "$tmp/NEKBASIS.db"
sqlite3 -bail "$tmp/NEKBASIS.db" "WITH RECURSIVE d(x) AS (SELECT '2024-01-01' UNION ALL SELECT date(x, '+1 day') FROM d WHERE x < '2028-12-31')
  INSERT INTO Nek133Bak (BakDtm, BakWtg, BakTag) SELECT x || ' 00:00:00', CAST(strftime('%u', x) AS INTEGER), CAST(strftime('%d', x) AS INTEGER) FROM d;"
cat "$root"/schema/client/*.sql | sqlite3 -bail "$tmp/ACC.db"
{ echo "ATTACH '$tmp/NEKBASIS.db' AS NEKBASIS;"; cat "$here/common.sql" "$case_dir/rows.sql"; } | sqlite3 -bail "$tmp/ACC.db"
echo "rows.sql loaded"
n=0
awk '/^-- check:/ { q = ""; inq = 1; next } /^-- expect:/ { print q; inq = 0; next } inq { q = q " " $0 }' "$case_dir/checks.sql" |
  while IFS= read -r q; do
    n=$((n + 1))
    { echo "ATTACH '$tmp/NEKBASIS.db' AS NEKBASIS;"; echo "$q"; } | sqlite3 -bail "$tmp/ACC.db" >/dev/null || { echo "check $n does not run: $q" >&2; exit 1; }
  done
echo "every check's query runs"
