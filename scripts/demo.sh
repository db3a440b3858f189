#!/usr/bin/env bash
# Builds qel, creates the bundled demo installation (SQLite: calendar, one
# client, a few persons, a credentials file) and runs qel on it in range mode.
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
echo "== qel cred.ini 00000001 00000003 0 0   (QEL_AUSGABE=$QEL_AUSGABE, in $demo/work)"
set +e
"$src/build/qel" cred.ini 00000001 00000003 0 0 | iconv -f CP1252 -t UTF-8
rc=${PIPESTATUS[0]}
set -e
echo
echo "== exit code: $rc"
echo "== run log $demo/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt:"
iconv -f CP1252 -t UTF-8 "$demo/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt"
echo "== log table rows: $(sqlite3 "$demo/db/NEKBASIS.db" 'select count(*) from Nek001Log')"
exit "$rc"
