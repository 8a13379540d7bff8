#!/usr/bin/env bash
# The drive protocol as a script meets it: one answer per line, errors as answers, exit 0.
set -euo pipefail
icecream="$1"
data="$2"
out=$(printf '{"cmd":"scene"}\n{"cmd":"nonsense"}\n{"cmd":"quit"}\n' | "$icecream" --drive --headless --data-dir "$data" 2>/dev/null)
expected='{"name":"Splash","ok":true}
{"error":"unknown command '"'"'nonsense'"'"'","ok":false}
{"ok":true}'
if [ "$out" != "$expected" ]; then
  echo "unexpected answers:"
  echo "$out"
  exit 1
fi
