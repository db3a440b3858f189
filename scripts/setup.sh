#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
set -euo pipefail
pkgs=(cmake ninja-build g++ libsoci-dev libboost-dev libsqlite3-dev libpq-dev libgtest-dev libgmock-dev
      libbenchmark-dev postgresql sqlite3 faketime clang-format)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi

# A headless Chromium for the browser test of the progress page. Without one
# (not root, no network) the test skips; nothing else needs it.
if ! command -v chromium-headless-shell >/dev/null && ! command -v chromium >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q chromium-headless-shell >/dev/null 2>&1 ||
      { apt-get update -q >/dev/null 2>&1 && apt-get install -y -q chromium-headless-shell >/dev/null 2>&1; } ||
      apt-get install -y -q chromium >/dev/null 2>&1 ||
      echo "no headless Chromium could be installed: the browser test will skip" >&2
  else
    echo "no headless Chromium (run as root to install chromium-headless-shell): the browser test will skip" >&2
  fi
fi
