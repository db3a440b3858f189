#!/usr/bin/env bash
# Builds qel, creates the bundled demo installation (SQLite: calendar, one
# client, three persons with the bookings of the last weeks, a credentials
# file), runs qel on it in range mode over those weeks and sums up what it
# wrote: the balances, the days with reports and the end of the run log. The
# program's own output (the progress page) goes to a file.
#
#   bash scripts/demo.sh [DEMO_DIR]     (default: a new temporary directory)
#   QEL_AUSGABE=1 bash scripts/demo.sh  plain text instead of the progress page
#   QEL_JOBS=N                          the build's parallelism
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
bash scripts/setup.sh
# The build speaks only when it fails.
buildlog=$(mktemp /tmp/qel-demo-build-XXXXXX)
if ! { cmake -S . -B build -G Ninja && cmake --build build --target qel qel_demo -j "${QEL_JOBS:-$(nproc)}"; } \
  >"$buildlog" 2>&1; then
  cat "$buildlog" >&2
  echo "== the build failed (its output above, also in $buildlog)" >&2
  exit 1
fi
rm -f "$buildlog"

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
runlog="$demo/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt"
from=$(sqlite3 "$client" "select strftime('%Y%m%d', min(ZtgVon)) from Nek329Ztg")
to=$(sqlite3 "$client" "select strftime('%Y%m%d', max(ZtgVon), '-2 days') from Nek329Ztg")
out="$demo/qel-output.txt"
[ "$QEL_AUSGABE" != 2 ] || out="$demo/qel-page.html"
echo "== qel cred.ini 00000001 00000003 $from $to   (QEL_AUSGABE=$QEL_AUSGABE, in $demo/work)"
set +e
"$src/build/qel" cred.ini 00000001 00000003 "$from" "$to" | iconv -f CP1252 -t UTF-8 >"$out"
rc=${PIPESTATUS[0]}
set -e
if [ "$QEL_AUSGABE" = 2 ]; then
  echo "== exit code $rc; the progress page ($(grep -o 'TITLE="Fertig"' "$out" | wc -l) rows of days and period" \
    "sums done, $(grep -o 'TITLE="Fehler"' "$out" | wc -l) error rows) is in $out"
else
  echo "== exit code $rc; the output ($(wc -l <"$out") lines) is in $out"
fi
echo "== balances written (minutes): days, target, flexi +/- of the days, flexi at the end, missing, overtime"
sqlite3 -header -column "$client" "
  select q.QelPnr as person, p.PnrNam as name, count(*) as days, sum(q.QelSol) as target,
         sum(q.QelSa1) as flexi, (select l.QelVt1 + l.QelSa1 from Nek320Qel l where l.QelPnr = q.QelPnr
           and l.QelZtr = 1 order by l.QelDtm desc limit 1) as flexi_end,
         sum(q.QelFhz) as missing, sum(q.QelMab) as overtime
  from Nek320Qel q join Nek300Pnr p on p.PnrNum = q.QelPnr
  where q.QelZtr = 1 group by q.QelPnr, p.PnrNam order by q.QelPnr"
echo "== days with reports (the run's error reports, and days whose bookings are incomplete):"
days=$(sqlite3 -separator '  ' "$client" "
  attach database '$demo/db/NEKBASIS.db' as nek;
  select pnr, day, what from (
    select LogPnr as pnr, substr(LogDtm, 1, 10) as day,
           'report ' || LogTErr || ' (' || LogFkt || '): ' || LogMsg as what
      from nek.Nek001Log where LogTErr <> 0 and LogStz = (select max(LogStz) from nek.Nek001Log)
    union all
    select TagPnr, substr(TagTag, 1, 10),
           trim(case when TagKom = 1 then 'come booking missing, ' else '' end ||
                case when TagGeh = 1 then 'go booking missing, ' else '' end ||
                case when TagFhl = 1 then 'booking error' else '' end, ', ')
      from Nek327Tag where TagFhl = 1 or TagKom = 1 or TagGeh = 1)
  order by pnr, day" | iconv -f CP1252 -t UTF-8)
echo "${days:-(none)}"
if [ -e "$runlog" ]; then
  echo "== run log, the last 8 of its $(wc -l <"$runlog") lines (the whole in $runlog):"
  tail -n 8 "$runlog" | iconv -f CP1252 -t UTF-8
else
  echo "== no run log at $runlog"
fi
exit "$rc"
