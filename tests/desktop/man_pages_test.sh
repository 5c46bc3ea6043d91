#!/usr/bin/env bash
# The man pages follow the programs: every subcommand litdex-cli lists has its section in
# litdex-cli.1, and every option a --help text names (the tool's, each subcommand's, litdex's)
# appears in its page. The pages are also formatted once, and must do so without a warning.
# usage: man_pages_test.sh SOURCE_DIR LITDEX_CLI [LITDEX]
set -uo pipefail
source_dir=$1 cli=$2 litdex=${3:-}
fail=0
problem() { echo "FAIL: $*"; fail=1; }

# The page as plain text: roff's escaped hyphens and font changes taken out.
page_text() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$1"; }

# Every option a help text names: -k, --key, --and and so on.
options_of() {
  grep -oE '(^|[^A-Za-z0-9-])--?[A-Za-z][A-Za-z-]*' | sed -E 's/^[^-]+//' | sort -u
}

check_options() {  # PAGE_NAME PAGE_TEXT HELP_TEXT WHAT
  local option
  while read -r option; do
    [ -n "$option" ] || continue
    grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z-]|\$)" <<< "$2" ||
      problem "$1 lacks $option (from $4)"
  done < <(options_of <<< "$3")
}

cli_page=$source_dir/man/litdex-cli.1
cli_text=$(page_text "$cli_page")
usage=$("$cli" --help) || problem "litdex-cli --help failed"
check_options litdex-cli.1 "$cli_text" "$usage" "litdex-cli --help"
subcommands=$(sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' <<< "$usage")
[ -n "$subcommands" ] || problem "no subcommands read from litdex-cli --help"
for sub in $subcommands; do
  grep -qx "\.SS $sub" <<< "$cli_text" || problem "litdex-cli.1 has no section for $sub"
  help=$("$cli" "$sub" --help) || problem "litdex-cli $sub --help failed"
  check_options litdex-cli.1 "$cli_text" "$help" "litdex-cli $sub --help"
done

if [ -n "$litdex" ]; then
  litdex_text=$(page_text "$source_dir/man/litdex.1")
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$litdex" --help) || problem "litdex --help failed"
  check_options litdex.1 "$litdex_text" "$help" "litdex --help"
fi

# Both pages name the environment and files a user meets.
for page in litdex.1 litdex-cli.1; do
  text=$(page_text "$source_dir/man/$page")
  for word in LITDEX_WINDIR LITDEX36.INI litdex36.log "EXIT STATUS"; do
    grep -qF -- "$word" <<< "$text" || problem "$page does not mention $word"
  done
done

if command -v groff > /dev/null; then
  for page in litdex.1 litdex-cli.1; do
    warnings=$(groff -man -ww -z -Tutf8 "$source_dir/man/$page" 2>&1)
    [ -z "$warnings" ] || problem "$page: $warnings"
  done
fi
exit $fail
