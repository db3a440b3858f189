#!/usr/bin/env bash
# Fails when a file includes a layer above its own. Layers, lowest first:
# common and platform; db; sql (the data access); shared; dayeval, period
# and balance (one layer); driver.
cd "$(dirname "$0")/.."
bad=0
check() {  # folders, allowed include prefixes (regex)
  local hits
  hits=$(grep -rnE '^#include "' $1 --include=*.h --include=*.cpp 2>/dev/null | grep -vE "#include \"($2)/" || true)
  if [ -n "$hits" ]; then echo "wrong include direction:"; echo "$hits"; bad=1; fi
}
check src/common 'common'
check src/platform 'common|platform'
check src/db 'common|platform|db'
check src/sql 'common|platform|db|sql'
check src/shared 'common|platform|db|sql|shared'
check "src/dayeval src/period src/balance" 'common|platform|db|sql|shared|dayeval|period|balance'
exit $bad
