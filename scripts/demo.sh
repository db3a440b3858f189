#!/usr/bin/env bash
# Builds qel, creates the bundled demo installation (SQLite: calendar, one
# client, three persons with the bookings of the last weeks, a credentials
# file), runs qel on it in range mode over those weeks and sums up the
# balances it wrote.
#
#   bash scripts/demo.sh [DEMO_DIR]     (default: a new temporary directory)
#   QEL_AUSGABE=1 bash scripts/demo.sh  plain text instead of the progress page
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target qel qel_demo

demo=${1:-$(mktemp -d /tmp/qel-demo-XXXXXX)}
mkdir -p "$demo"
demo=$(cd "$demo" && pwd)
if [ ! -e "$demo/db/NEKBASIS.db" ]; then
  build/qel_demo "$src/schema" "$demo"
fi

export QEL_REGISTRY="$demo/registry.ini"
export QEL_AUSGABE="${QEL_AUSGABE:-2}"
unset DEBUG_QEL QEL_DO_BUPS
cd "$demo/work"
client="$demo/db/DEMO.db"
from=$(sqlite3 "$client" "select strftime('%Y%m%d', min(ZtgVon)) from Nek329Ztg")
to=$(sqlite3 "$client" "select strftime('%Y%m%d', max(ZtgVon), '-2 days') from Nek329Ztg")
echo "== qel cred.ini 00000001 00000003 $from $to   (QEL_AUSGABE=$QEL_AUSGABE, in $demo/work)"
set +e
"$src/build/qel" cred.ini 00000001 00000003 "$from" "$to" | iconv -f CP1252 -t UTF-8
rc=${PIPESTATUS[0]}
set -e
echo
echo "== balances written (minutes): days, target, flexi +/- of the days, flexi at the end, missing, overtime"
sqlite3 -header -column "$client" "
  select q.QelPnr as person, p.PnrNam as name, count(*) as days, sum(q.QelSol) as target,
         sum(q.QelSa1) as flexi, (select l.QelVt1 + l.QelSa1 from Nek320Qel l where l.QelPnr = q.QelPnr
           and l.QelZtr = 1 order by l.QelDtm desc limit 1) as flexi_end,
         sum(q.QelFhz) as missing, sum(q.QelMab) as overtime
  from Nek320Qel q join Nek300Pnr p on p.PnrNum = q.QelPnr
  where q.QelZtr = 1 group by q.QelPnr, p.PnrNam order by q.QelPnr"
echo "== days with a booking error or a missing booking:"
sqlite3 "$client" "select TagPnr, substr(TagTag, 1, 10), 'come missing ' || TagKom, 'go missing ' || TagGeh,
  'error ' || TagFhl from Nek327Tag where TagFhl = 1 or TagKom = 1 or TagGeh = 1 order by TagPnr, TagTag"
echo
echo "== exit code: $rc"
echo "== run log $demo/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt:"
iconv -f CP1252 -t UTF-8 "$demo/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt"
echo "== log table rows: $(sqlite3 "$demo/db/NEKBASIS.db" 'select count(*) from Nek001Log')"
exit "$rc"
