#!/usr/bin/env bash
# Runs one fuzzer for SECONDS on a copy of its seeds (the seeds in the repository stay as they
# are), with the dictionary SEEDS.dict beside them when there is one; exits non-zero when the
# fuzzer found a crash, a sanitizer report or an input that takes too much memory, and leaves
# the input that caused it (crash-*, leak-*, oom-*, timeout-*) in the directory it was started
# in.
#   run_fuzzer.sh FUZZER SEEDS SECONDS
set -euo pipefail
fuzzer=$(realpath "$1") seeds=$(realpath "$2") seconds=$3
artifacts=$(pwd)/
dictionary=()
[[ -f $seeds.dict ]] && dictionary=(-dict="$seeds.dict")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$seeds/." "$work/corpus"
cd "$work"
# The inputs are a few kilobytes: no reader needs more than a few megabytes for one, so a
# single allocation past the malloc limit is a reader whose memory grows out of proportion.
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
  "${dictionary[@]}" -print_final_stats=1 -artifact_prefix="$artifacts" corpus
