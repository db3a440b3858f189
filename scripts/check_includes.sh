#!/usr/bin/env bash
# Fails when a file includes a layer above its own. Layers, lowest first:
# common and platform; db; the */sql units; shared; dayeval, period and
# balance (one layer); driver.
cd "$(dirname "$0")/.."
bad=0
check() {  # folder pattern, allowed include prefixes (regex)
  local hits
  hits=$(grep -rnE '^#include "' $1 --include=*.h --include=*.cpp 2>/dev/null | grep -vE "#include \"($2)/" || true)
  if [ -n "$hits" ]; then echo "wrong include direction:"; echo "$hits"; bad=1; fi
}
check src/common 'common'
check src/platform 'common|platform'
check src/db 'common|platform|db'
check "src/dayeval/sql src/period/sql src/balance/sql" 'common|platform|db|dayeval/sql|period/sql|balance/sql'
check src/shared 'common|platform|db|dayeval/sql|period/sql|balance/sql|shared'
check "$(ls -d src/dayeval src/period src/balance 2>/dev/null | tr '\n' ' ')" 'common|platform|db|dayeval|period|balance|shared'
exit $bad
