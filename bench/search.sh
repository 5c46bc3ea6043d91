#!/usr/bin/env bash
# litdex-cli search against grep on the same records: a full datafile (16,380 records) from the
# corpus generator, its five keys joined by OR over all fields, ignoring case, and
# `LC_ALL=C grep -c -i -F -f keys` over the same records as one line each (the dump output).
# Checks first that both find the same records, then times both; the goal is at most twice
# grep's time.
#
#   bash bench/search.sh [RUNS]      (after scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
cli="$root/build/litdex-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" make-corpus lxf 16380 "$work/corpus.lxf"
"$cli" make-corpus keys > "$work/keys"
"$cli" dump "$work/corpus.lxf" > "$work/corpus.tsv"
keys=()
while IFS= read -r key; do keys+=(-k "$key"); done < "$work/keys"

# The same records: dump line n + 2 is record n.
"$cli" search "${keys[@]}" "$work/corpus.lxf" | cut -f1 | sort -n > "$work/ours"
LC_ALL=C grep -n -i -F -f "$work/keys" "$work/corpus.tsv" | cut -d: -f1 |
  awk '{ print $1 - 2 }' | sort -n > "$work/grep"
if ! cmp -s "$work/ours" "$work/grep"; then
  echo "search and grep found different records" >&2
  diff "$work/ours" "$work/grep" | head >&2
  exit 1
fi
echo "both find $(wc -l < "$work/ours") of 16380 records"

source "$root/bench/timing.sh"
read -r ours_best ours_mean < <(timed "$runs" : "$cli" search --count "${keys[@]}" "$work/corpus.lxf")
read -r grep_best grep_mean < <(timed "$runs" : env LC_ALL=C grep -c -i -F -f "$work/keys" "$work/corpus.tsv")
# For scale: only reading the datafile, which is 2.7 times the size of its dump.
read -r cat_best cat_mean < <(timed "$runs" : cat "$work/corpus.lxf")
echo "litdex-cli search: best $(ms "$ours_best"), mean $(ms "$ours_mean")"
echo "grep -c -i -F:     best $(ms "$grep_best"), mean $(ms "$grep_mean")"
echo "cat of the datafile: best $(ms "$cat_best"), mean $(ms "$cat_mean")"
awk -v a="$ours_best" -v b="$grep_best" -v c="$ours_mean" -v d="$grep_mean" \
  'BEGIN { printf "ratio (goal at most 2.00): best %.2f, mean %.2f\n", a / b, c / d }'
