#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it; prints
# the files. `clang-format -i FILE` mends one.
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format missing: format not checked" >&2; exit 0; }
bad=$(git ls-files '*.cpp' '*.h' | xargs -P "$(nproc)" -n 16 clang-format --dry-run -Werror 2>&1 |
  grep -oE '^[^:]+:[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u)
[ -z "$bad" ] && exit 0
echo "not formatted (clang-format -i):"
echo "$bad"
exit 1
