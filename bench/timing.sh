# Sourced by the benchmark scripts. timed RUNS FRESH COMMAND...: microseconds of the fastest
# and the mean of RUNS runs of COMMAND (its output into $work/out), with FRESH (a shell command,
# not timed) run before each.
timed() {
  local runs=$1 fresh=$2 best=0 total=0 start end us
  shift 2
  for _ in $(seq "$runs"); do
    eval "$fresh"
    start=$(date +%s%N)
    # Not /dev/null: grep notices it and stops at the first match.
    "$@" > "$work/out" 2>&1
    end=$(date +%s%N)
    us=$(( (end - start) / 1000 ))
    total=$((total + us))
    if [ "$best" -eq 0 ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  echo "$best $((total / runs))"
}

# ms MICROSECONDS: as milliseconds with one decimal.
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
