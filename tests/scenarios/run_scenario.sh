#!/usr/bin/env bash
# Runs one scenario script and compares what litdex-scenario prints with NAME.out.
#
#   NAME.scn     the script; lines "#! options: ...", "#! args: ..." and "#! status: N" give
#                litdex-scenario's options, the program's arguments and the expected exit status;
#                "#! requires: PROGRAM..." skips it (exit 77) where a program is not installed;
#                $WORK in it stands for the working directory
#   NAME.out     the expected transcript; $WORK stands for the working directory (no '/' after)
#   NAME.files/  copied into the working directory first (optional)
#   NAME.setup   a bash script run in the working directory next (optional), with $LITDEX_CLI
#                and $WORK set: it makes files too large to keep beside the script
#   NAME.check   a bash script run in the working directory afterwards (optional), with
#                $LITDEX_CLI, $LITDEX_SCENARIO and $WORK set and lib.sh sourced; it checks
#                the files' bytes (and may run a second script, a restart, in the same
#                directory) and exits non-zero on a difference
set -uo pipefail
runner=$(realpath "$1")
script=$(realpath "$2")
dir=$(dirname "$script")
name=$(basename "$script" .scn)
cli=$(dirname "$runner")/litdex-cli

for program in $(sed -n 's/^#! requires: //p' "$script"); do
  command -v "$program" >/dev/null || { echo "skipped: $program is not installed"; exit 77; }
done

# Lower-case digits only, so that titles (which show the path lower-cased) match as well.
work=/tmp/litdex-scn-$$-$RANDOM
rm -rf "$work"
mkdir -p "$work/win"
trap 'rm -rf "$work"' EXIT
[ -d "$dir/$name.files" ] && cp -r "$dir/$name.files/." "$work/"
if [ -f "$dir/$name.setup" ]; then
  (cd "$work" && LITDEX_CLI="$cli" WORK="$work" bash "$dir/$name.setup") || { echo "$name.setup failed"; exit 1; }
fi

sed "s|\$WORK|$work|g" "$script" > "$work/.scenario.scn"
options=$(sed -n 's/^#! options: //p' "$script")
args=$(sed -n 's/^#! args: //p' "$work/.scenario.scn")
expected_status=$(sed -n 's/^#! status: //p' "$script")
expected_status=${expected_status:-0}

eval "set -- $options"
opts=("$@")
# A loaded test machine (every test runs at once) can keep a dialog from coming up within the
# runner's usual 10 seconds; a script that sets its own timeout keeps it.
[[ " $options " == *" --timeout "* ]] || opts=(--timeout 60 "${opts[@]}")
eval "set -- $args"
progargs=("$@")

actual=$(cd "$work" && QT_QPA_PLATFORM=offscreen "$runner" --workdir "$work" --windir "$work/win" \
         "${opts[@]}" "$work/.scenario.scn" -- "${progargs[@]}" 2>"$work/stderr")
status=$?
actual=${actual//$work/\$WORK}
expected=$(cat "$dir/$name.out")

fail=0
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  fail=1
fi
if [ "$actual" != "$expected" ]; then
  echo "transcript differs from $name.out:"
  diff <(echo "$expected") <(echo "$actual")
  fail=1
fi
if [ $fail = 0 ] && [ -f "$dir/$name.check" ]; then
  (cd "$work" && LITDEX_CLI="$cli" LITDEX_SCENARIO="$runner" WORK="$work" bash -c 'source "$0" && source "$1"' "$dir/lib.sh" "$dir/$name.check") || { echo "$name.check failed"; fail=1; }
fi
if [ $fail != 0 ]; then
  echo "--- stderr"
  cat "$work/stderr"
fi
exit $fail
