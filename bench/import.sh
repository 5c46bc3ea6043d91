#!/usr/bin/env bash
# litdex-cli import of a MEDLINE download of 10,000 citations (about 10 MB, from the corpus
# generator) into an empty datafile (24 MB written), against `wc -l` and `cat` of the same
# download. The goal is under half a second: one pass over the file, no quadratic cleaning.
# Checks first that every citation became a record.
#
#   bash bench/import.sh [RUNS] [CITATIONS]      (after scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
citations=${2:-10000}
cli="$root/build/litdex-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" make-corpus medline "$citations" "$work/download.doc"
"$cli" import medline "$work/download.doc" "$work/check.lxf" 2> "$work/said"
if [ "$(cat "$work/said")" != "$citations records imported" ] ||
   [ "$(wc -c < "$work/check.lxf")" != $((citations * 2448)) ]; then
  echo "the import did not give one record per citation: $(cat "$work/said")" >&2
  exit 1
fi
echo "$(wc -c < "$work/download.doc") bytes, $citations citations"

# Milliseconds of the fastest and the mean of RUNS runs of a command; `fresh` runs before each
# run and is not timed.
timed() {
  local fresh=$1 best=0 total=0 start end us
  shift
  for _ in $(seq "$runs"); do
    eval "$fresh"
    start=$(date +%s%N)
    "$@" > "$work/out" 2>&1
    end=$(date +%s%N)
    us=$(( (end - start) / 1000 ))
    total=$((total + us))
    if [ "$best" -eq 0 ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  echo "$best $((total / runs))"
}
read -r ours_best ours_mean < <(timed 'rm -f "$work/into.lxf"' \
  "$cli" import medline "$work/download.doc" "$work/into.lxf")
read -r wc_best wc_mean < <(timed : wc -l "$work/download.doc")
read -r cat_best cat_mean < <(timed : cat "$work/download.doc")
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
echo "litdex-cli import medline: best $(ms "$ours_best"), mean $(ms "$ours_mean") (goal < 500 ms)"
echo "wc -l:                     best $(ms "$wc_best"), mean $(ms "$wc_mean")"
echo "cat:                       best $(ms "$cat_best"), mean $(ms "$cat_mean")"
awk -v a="$ours_best" -v b="$cat_best" 'BEGIN { printf "import / cat (best): %.1f\n", a / b }'
