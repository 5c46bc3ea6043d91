#!/usr/bin/env bash
# The man pages follow the programs: every subcommand litdex-cli lists has its section in
# litdex-cli.1, and every option a --help text names (the tool's, each subcommand's, litdex's)
# appears in its page. Every long option a subcommand takes (SUBCOMMAND --options) is described
# in its section and offered by the bash completion; the README's litdex-cli lines name only
# subcommands and options there are, and show every subcommand. The pages are also formatted
# once, and must do so without a warning, showing the escapes as the help does.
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

# The lines of a page's section for a subcommand.
section_of() {  # PAGE_TEXT SUBCOMMAND
  awk -v name="$2" '$0 == ".SS " name { on = 1; next } /^\.S[SH] / { on = 0 } on' <<< "$1"
}
# What the completion offers after "litdex-cli SUBCOMMAND --".
offered() {  # SUBCOMMAND
  bash -c 'source "$1"; COMP_WORDS=("$2" "$3" --); COMP_CWORD=2; _litdex_cli
           printf "%s\n" "${COMPREPLY[@]}"' _ "$source_dir/desktop/litdex-cli.bash-completion" \
    "$cli" "$1"
}
names_option() {  # TEXT OPTION
  grep -qE -- "(^|[^A-Za-z0-9-])$2([^A-Za-z-]|\$)" <<< "$1"
}
search_options=$("$cli" search --options)
search_section=$(section_of "$cli_text" search)
for sub in $subcommands make-corpus; do
  listed=$("$cli" "$sub" --options) || problem "litdex-cli $sub --options failed"
  section=$(section_of "$cli_text" "$sub")
  offers=$(offered "$sub")
  for option in $listed; do
    [ "$option" = --help ] && continue  # the page's OPTIONS
    # The search options that export shares are described once, under search.
    names_option "$section" "$option" ||
      { grep -qx -- "$option" <<< "$search_options" && names_option "$search_section" "$option"; } ||
      problem "litdex-cli.1 does not describe $option under $sub"
    grep -qx -- "$option" <<< "$offers" || problem "the completion does not offer $option for $sub"
  done
done

readme_lines=$(grep -E '^    build/litdex-cli ' "$source_dir/README.md")
for sub in $subcommands; do
  grep -qE "litdex-cli $sub( |\$)" <<< "$readme_lines" || problem "README shows no litdex-cli $sub"
done
while read -r line; do
  line=${line%%#*}  # the comment aside
  # Each command of a pipeline on its own.
  while read -r command; do
    [[ $command == build/litdex-cli\ * ]] || continue
    sub=$(awk '{ print $2 }' <<< "$command")
    listed=$("$cli" "$sub" --options 2> /dev/null) || { problem "README: no subcommand $sub"; continue; }
    for option in $(grep -oE -- '--[a-z][a-z-]*' <<< "$command"); do
      grep -qx -- "$option" <<< "$listed" || problem "README: $sub has no option $option"
    done
  done < <(sed 's/ | /\n/g' <<< "$line")
done <<< "$readme_lines"

# What the README says of the encodings holds for a file the output goes to: the subcommands it
# says print UTF-8 do, those it says write the bytes write Windows-1252.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" make-corpus lxf 20 "$work/f.lxf" || problem "cannot make a datafile"
readme_text=$(tr '\n' ' ' < "$source_dir/README.md")
says() {  # PHRASE: the subcommands of the README's sentence that ends so
  grep -oE "((\`[a-z -]+\`)(, | and ))*\`[a-z -]+\` $1" <<< "$readme_text" | grep -oE '`[a-z -]+`' |
    tr -d '`'
}
encoding_of() {  # SUBCOMMAND [OPTION]: utf-8 or bytes, as the output to a file is
  local keys=()
  [ "$1" = search ] && keys=(-k a)
  "$cli" "$@" "${keys[@]}" "$work/f.lxf" > "$work/out" || { echo failed; return; }
  LC_ALL=C grep -q '[^ -~[:cntrl:]]' "$work/out" || { echo ascii; return; }
  if iconv -f UTF-8 -t UTF-8 "$work/out" > /dev/null 2>&1; then echo utf-8; else echo bytes; fi
}
utf8_subcommands=$(says "print them as UTF-8")
bytes_subcommands=$(says "write the bytes")
[ -n "$utf8_subcommands" ] && [ -n "$bytes_subcommands" ] ||
  problem "README does not say which subcommands print UTF-8 and which write the bytes"
while read -r words; do
  [ -n "$words" ] || continue
  # shellcheck disable=SC2086
  got=$(encoding_of $words)
  [ "$got" = utf-8 ] || problem "README: $words prints UTF-8, but it wrote $got"
done <<< "$utf8_subcommands"
while read -r words; do
  [ -n "$words" ] || continue
  # shellcheck disable=SC2086
  got=$(encoding_of $words)
  [ "$got" = bytes ] || problem "README: $words writes the bytes, but it wrote $got"
done <<< "$bytes_subcommands"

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
  # What a reader sees, its lines joined: the escapes as dump --help writes them.
  rendered=$(groff -man -Tutf8 -P-cbou "$cli_page" 2> /dev/null | tr -s ' \n' '  ')
  escapes=$("$cli" dump --help | grep -o '\\r, \\n, \\t and \\\\')
  [ -n "$escapes" ] || problem "dump --help names no escapes"
  grep -qF -- "$escapes" <<< "$rendered" || problem "litdex-cli.1 does not show $escapes"
fi
exit $fail
