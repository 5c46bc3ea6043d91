#!/usr/bin/env bash
# Runs one fuzzer for SECONDS on a copy of its seeds (the seeds in the repository stay as they
# are); exits non-zero when the fuzzer found a crash or a sanitizer report, and leaves the input
# that caused it (crash-*, leak-*, timeout-*) in the directory it was started in.
#   run_fuzzer.sh FUZZER SEEDS SECONDS
set -euo pipefail
fuzzer=$(realpath "$1") seeds=$(realpath "$2") seconds=$3
artifacts=$(pwd)/
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$seeds/." "$work/corpus"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts" corpus
