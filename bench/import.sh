#!/usr/bin/env bash
# litdex-cli import of a MEDLINE download of 10,000 citations (about 10 MB, from the corpus
# generator) into an empty datafile (24 MB written), against `wc -l` and `cat` of the same
# download. The goal is under half a second: one pass over the file, no quadratic cleaning.
# Checks first that every citation became a record. KIND ris does the same with a reference
# manager's RIS export of as many records (about 11 MB).
#
#   bash bench/import.sh [RUNS] [CITATIONS] [KIND]     (after scripts/build; KIND medline or ris)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
citations=${2:-10000}
kind=${3:-medline}
cli="$root/build/litdex-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" make-corpus "$kind" "$citations" "$work/download.doc"
"$cli" import "$kind" "$work/download.doc" "$work/check.lxf" 2> "$work/said"
if [ "$(cat "$work/said")" != "$citations records imported" ] ||
   [ "$(wc -c < "$work/check.lxf")" != $((citations * 2448)) ]; then
  echo "the import did not give one record per citation: $(cat "$work/said")" >&2
  exit 1
fi
echo "$(wc -c < "$work/download.doc") bytes, $citations citations"

source "$root/bench/timing.sh"
read -r ours_best ours_mean < <(timed "$runs" 'rm -f "$work/into.lxf"' \
  "$cli" import "$kind" "$work/download.doc" "$work/into.lxf")
read -r wc_best wc_mean < <(timed "$runs" : wc -l "$work/download.doc")
read -r cat_best cat_mean < <(timed "$runs" : cat "$work/download.doc")
printf '%-27s' "litdex-cli import $kind:"
echo "best $(ms "$ours_best"), mean $(ms "$ours_mean") (goal < 500 ms)"
echo "wc -l:                     best $(ms "$wc_best"), mean $(ms "$wc_mean")"
echo "cat:                       best $(ms "$cat_best"), mean $(ms "$cat_mean")"
awk -v a="$ours_best" -v b="$cat_best" 'BEGIN { printf "import / cat (best): %.1f\n", a / b }'
