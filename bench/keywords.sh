#!/usr/bin/env bash
# The keyword index and the keyword list of a full datafile from a shell, against grep over the
# same records: `litdex-cli index` of a 16,380-record datafile and a 2,000-keyword list, timed
# beside `LC_ALL=C grep -c -F -f LIST` over the records written one line each by `dump` (one
# multi-keyword pass over the same texts, the yardstick); and `litdex-cli keywords` on it.
#
#   bash bench/keywords.sh [RUNS]      (after scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$root/build/litdex-cli"
runs=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" make-corpus lxf 16380 "$work/big.lxf"
"$cli" make-corpus kwl 2000 "$work/list.kwl"
"$cli" dump "$work/big.lxf" | tail -n +2 > "$work/lines.txt"
tr -d '\r' < "$work/list.kwl" > "$work/patterns.txt"

# best_ms [-b SETUP] COMMAND...: the fastest of $runs runs of COMMAND, in milliseconds; SETUP,
# when given, runs untimed before each (the index is refused over an existing file).
best_ms() {
  local setup=: best=999999 start end ms
  if [[ $1 == -b ]]; then
    setup=$2
    shift 2
  fi
  for _ in $(seq "$runs"); do
    bash -c "$setup"
    start=$(date +%s%N)
    # Not /dev/null: grep notices it and stops at the first match.
    "$@" > "$work/out" 2>&1
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    (( ms < best )) && best=$ms
  done
  echo "$best"
}

index_ms=$(best_ms -b "rm -f '$work/index.txt'" "$cli" index "$work/big.lxf" "$work/list.kwl" "$work/index.txt")
grep_ms=$(LC_ALL=C best_ms grep -c -F -f "$work/patterns.txt" "$work/lines.txt")
# For scale: grep finding every match rather than counting lines (a line counts at its first
# match, while the index needs every keyword of every record), and loading the datafile alone.
grep_all_ms=$(LC_ALL=C best_ms grep -o -F -f "$work/patterns.txt" "$work/lines.txt")
list_ms=$(best_ms "$cli" list "$work/big.lxf")
keywords_ms=$(best_ms -b "rm -f '$work/made.kwl'" "$cli" keywords "$work/big.lxf" "$work/made.kwl")
lines=$(wc -l < "$work/index.txt")
echo "litdex-cli index:     $index_ms ms ($lines index lines)"
echo "grep -c -F -f LIST:   $grep_ms ms"
awk -v a="$index_ms" -v b="$grep_ms" 'BEGIN { printf "ratio:                %.2f (goal: at most 3)\n", (b > 0 ? a / b : 0) }'
echo "grep -o -F -f LIST:   $grep_all_ms ms (every match)"
echo "litdex-cli list:      $list_ms ms (loading the datafile alone)"
echo "litdex-cli keywords:  $keywords_ms ms"
