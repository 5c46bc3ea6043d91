# Helpers for NAME.check scripts: read bytes of the files a scenario left behind.

# byte FILE OFFSET: the unsigned byte at OFFSET, in decimal.
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# word FILE OFFSET: the signed 16-bit little-endian value at OFFSET.
word() { od -An -td2 -j "$2" -N2 "$1" | tr -d ' '; }

# short_string FILE OFFSET: the length-prefixed text at OFFSET.
short_string() {
  local n
  n=$(byte "$1" "$2")
  [ "$n" -gt 0 ] && dd if="$1" bs=1 skip=$(($2 + 1)) count="$n" status=none
  return 0
}

# crlf_lines FILE: the file's lines, each required to end in CR LF (fails otherwise).
crlf_lines() {
  if [ -s "$1" ] && [ "$(tail -c2 "$1" | od -An -c | tr -d ' ')" != '\r\n' ]; then
    echo "$1 does not end in CR LF" >&2
    return 1
  fi
  tr -d '\r' < "$1"
}

# expect_eq WHAT ACTUAL EXPECTED: fails with a message when they differ.
expect_eq() {
  if [ "$2" != "$3" ]; then
    echo "$1: got '$2', expected '$3'" >&2
    exit 1
  fi
}

# restart SCRIPT EXPECTED: runs a second script in the working directory (a new start of the
# program) and compares its transcript with the text EXPECTED ($WORK for the directory).
restart() {
  local actual
  printf '%s\n' "$1" | sed "s|\$WORK|$WORK|g" > "$WORK/.restart.scn"
  actual=$(QT_QPA_PLATFORM=offscreen "$LITDEX_SCENARIO" --workdir "$WORK" --windir "$WORK/win" \
           "$WORK/.restart.scn" 2>/dev/null)
  actual=${actual//$WORK/\$WORK}
  if [ "$actual" != "$2" ]; then
    echo "restart transcript differs:" >&2
    diff <(echo "$2") <(echo "$actual") >&2
    return 1
  fi
}
