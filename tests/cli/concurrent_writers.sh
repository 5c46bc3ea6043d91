#!/usr/bin/env bash
# Two litdex-cli writers on one datafile at once, a few dozen times: each pair ends with every
# record of both in the file, both exit 0, and the file holds whole records only. (The corpus
# has no doubles, so doubles erases nothing but still rewrites the file.)
# usage: concurrent_writers.sh LITDEX-CLI [TRIALS]
set -uo pipefail
cli=$(realpath "$1") || exit 1
trials=${2:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$cli" make-corpus --seed 1 lxf 3000 base.lxf &&
  "$cli" make-corpus --seed 2 medline 2000 a.doc &&
  "$cli" make-corpus --seed 3 ris 2000 b.ris &&
  "$cli" make-corpus --seed 4 lxf 2000 m.lxf || { echo "cannot make the corpus"; exit 1; }
records() { echo $(( $(stat -c %s "$1") / 2448 )); }
base=$(records base.lxf)
fail=0
# Each pair: the two commands and how many records they add to the base between them.
pairs=(
  "import medline a.doc t.lxf|import ris b.ris t.lxf|4000"
  "compact t.lxf|import medline a.doc t.lxf|2000"
  "merge m.lxf t.lxf|import ris b.ris t.lxf|4000"
  "import medline a.doc t.lxf|compact t.lxf|2000"
  "doubles t.lxf|import ris b.ris t.lxf|2000"
  "replace --fields title t.lxf the THE|import medline a.doc t.lxf|2000"
)
for pair in "${pairs[@]}"; do
  IFS='|' read -r first second added <<< "$pair"
  for ((trial = 1; trial <= trials; trial++)); do
    cp base.lxf t.lxf
    rm -f t.lxf.bak
    # shellcheck disable=SC2086
    "$cli" $first > /dev/null 2> first.err & one=$!
    # shellcheck disable=SC2086
    "$cli" $second > /dev/null 2> second.err & two=$!
    wait $one; s1=$?
    wait $two; s2=$?
    size=$(stat -c %s t.lxf)
    got=$(records t.lxf)
    if [ "$s1" != 0 ] || [ "$s2" != 0 ] || [ $((size % 2448)) != 0 ] ||
       [ "$got" != $((base + added)) ]; then
      echo "[$first] & [$second], trial $trial: exits $s1 $s2, $got records of $((base + added)), size $size"
      cat first.err second.err
      fail=1
    fi
  done
done
[ "$fail" = 0 ] && echo "every pair kept every record"
exit $fail
