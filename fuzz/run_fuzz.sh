#!/usr/bin/env bash
# Runs a fuzz target a fixed number of times from its seeds, with a fixed seed for the
# mutations, so that the tests try the same inputs every time. An input that makes it fail is
# kept as /tmp/litdex-fuzz-crash-... and named in the output.
set -uo pipefail
bin=$1
seeds=$2
runs=${LITDEX_FUZZ_RUNS:-4000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$bin" -seed=1 -runs="$runs" -max_len=4096 -artifact_prefix="${TMPDIR:-/tmp}/litdex-fuzz-" \
    "$work" "$seeds" > "$work/log" 2>&1; then
  tail -n 40 "$work/log"
  exit 1
fi
