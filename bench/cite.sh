#!/usr/bin/env bash
# litdex-cli cite against pandoc alone on the same CSL JSON: 300 records in APA to .docx and
# 16,380 records (a full datafile from the corpus generator) in Vancouver to text. pandoc's run
# is the same one cite makes (the same arguments and input), with the CSL JSON that
# litdex-cli export csl-json writes. The goal is at most 1.2 times pandoc's time.
#
#   bash bench/cite.sh [RUNS]      (after scripts/build; needs pandoc and the CSL styles)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
cli="$root/build/litdex-cli"
styles=${LITDEX_CSL_STYLES:-/usr/share/citation-style-language/styles}
command -v pandoc >/dev/null || { echo "pandoc is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf -- "---\nnocite: '@*'\nlang: 'en-US'\npagetitle: 'References'\n...\n" > "$work/input.md"

source "$root/bench/timing.sh"
compare() {  # RECORDS STYLE EXTENSION WRITER
  local n=$1 style=$2 extension=$3 writer=$4
  "$cli" make-corpus lxf "$n" "$work/c$n.lxf"
  "$cli" export csl-json "$work/c$n.lxf" -o "$work/c$n.json" 2>/dev/null
  local out="$work/refs.$extension"
  read -r ours_best ours_mean < <(timed "$runs" : "$cli" cite --style "$style" --locale en-US \
    "$work/c$n.lxf" -o "$out")
  read -r alone_best alone_mean < <(timed "$runs" : pandoc --from=markdown --to="$writer" \
    --citeproc --csl="$styles/$style.csl" --bibliography="$work/c$n.json" --wrap=none \
    --output="$out" "$work/input.md")
  echo "$n records, $style to .$extension:"
  echo "  litdex-cli cite: best $(ms "$ours_best"), mean $(ms "$ours_mean")"
  echo "  pandoc alone:    best $(ms "$alone_best"), mean $(ms "$alone_mean")"
  awk -v a="$ours_best" -v b="$alone_best" -v c="$ours_mean" -v d="$alone_mean" \
    'BEGIN { printf "  ratio (goal at most 1.20): best %.2f, mean %.2f\n", a / b, c / d }'
}
compare 300 apa docx docx
compare 16380 vancouver txt plain
