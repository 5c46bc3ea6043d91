#!/usr/bin/env bash
# The stress test of two litdex-cli writers on one datafile, run longer: RUNS trials of each
# pair (default 100), with the time it took. Needs a build in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-100}
start=$(date +%s%N)
bash "$root/tests/cli/concurrent_writers.sh" "$root/build/litdex-cli" "$runs"
end=$(date +%s%N)
awk -v ns=$((end - start)) -v runs="$runs" \
  'BEGIN { printf "%d trials of each pair in %.1f s\n", runs, ns / 1e9 }'
