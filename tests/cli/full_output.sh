#!/usr/bin/env bash
# litdex-cli on a full disk: every subcommand whose output cannot be written says so and exits 1.
set -uo pipefail
cli=$1
[ -w /dev/full ] || { echo "no /dev/full here"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'number\ttype\tstatus\tauthors\tyear\ttitle\tjournal\tkeyword1\tkeyword2\tkeyword3\tkeyword4\tkeyword5\tkeyword6\tkeyword7\tkeyword8\tkeyword9\tkeyword10\tabstract\n1\t1\t2\tAbel\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n' > in.tsv
"$cli" from-tsv in.tsv f.lxf || { echo "from-tsv failed"; exit 1; }
fail=0
for words in "list f.lxf" "dump f.lxf" "format f.lxf" "export ris f.lxf" "--help" "--version" "dump --help" "import --help" "merge --help"; do
  # shellcheck disable=SC2086
  "$cli" $words > /dev/full 2> err
  status=$?
  if [ "$status" != 1 ] || ! grep -qx 'litdex-cli: standard output: No space left on device' err; then
    echo "$words: exit $status, stderr: $(cat err)"
    fail=1
  fi
done
exit $fail
