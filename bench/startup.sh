#!/usr/bin/env bash
# Time from program start to the main window being shown, with a full datafile (16,380
# records) on the command line, through litdex-scenario on the offscreen platform.
# The start-up dialog waits one second on purpose before it begins, so that it is seen; the
# figure includes that second.
#
#   bash bench/startup.sh [RUNS]      (after scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/build/litdex-cli" make-corpus lxf 16380 "$work/BIG.lxf"
printf 'dialog MAIN\nexpect 122 text "16380"\n' > "$work/start.scn"
total=0
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  QT_QPA_PLATFORM=offscreen "$root/build/litdex-scenario" --workdir "$work" "$work/start.scn" \
    -- "$work/BIG.LXF" >/dev/null 2>&1
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  total=$((total + ms))
  echo "run $i: $ms ms"
done
echo "mean: $((total / runs)) ms to the main window with 16380 records"
