#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file is where a desktop and a
# shell look for it, and that the desktop entry, the MIME package and the metadata validate
# (with their validators, when installed).
# usage: install_test.sh BUILD_DIR GUI(ON|OFF) PNGS(ON|OFF) SIZE...
set -uo pipefail
build=$1 gui=$2 pngs=$3
shift 3
sizes=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
problem() { echo "FAIL: $*"; fail=1; }

cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || {
  cat "$prefix.log"; rm -f "$prefix.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$prefix.log"

files=(bin/litdex-cli share/litdex/sample.lxf share/litdex/sample.kwl
       share/man/man1/litdex.1.gz share/man/man1/litdex-cli.1.gz
       share/doc/litdex/copyright share/doc/litdex/changelog.gz
       share/bash-completion/completions/litdex-cli)
if [ "$gui" = ON ]; then
  files+=(bin/litdex share/litdex/help/litdex.html share/applications/io.github.litdex.litdex.desktop
          share/metainfo/io.github.litdex.litdex.metainfo.xml share/mime/packages/litdex.xml
          share/icons/hicolor/scalable/apps/litdex.svg)
fi
for f in "${files[@]}"; do
  [ -s "$prefix/$f" ] || problem "missing $f"
done
for f in bin/litdex-cli bin/litdex; do
  [ -e "$prefix/$f" ] && { [ -x "$prefix/$f" ] || problem "$f is not executable"; }
done
for f in share/man/man1/litdex.1.gz share/man/man1/litdex-cli.1.gz share/doc/litdex/changelog.gz; do
  [ -e "$prefix/$f" ] && { gzip -t "$prefix/$f" || problem "$f is not gzip"; }
done

# Each PNG is a PNG of its folder's size (width and height from the IHDR chunk).
if [ "$gui" = ON ] && [ "$pngs" = ON ]; then
  for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/litdex.png
    if [ ! -s "$png" ]; then problem "missing ${size}x${size} icon"; continue; fi
    read -r magic width height < <(od -An -tx1 -j0 -N24 "$png" |
      tr -d ' \n' | sed -E 's/^(.{16}).{16}(.{8})(.{8})$/\1 \2 \3/')
    [ "$magic" = 89504e470d0a1a0a ] || problem "${size}x${size} icon is not a PNG"
    [ "$((16#$width))x$((16#$height))" = "${size}x${size}" ] ||
      problem "${size}x${size} icon is $((16#$width))x$((16#$height))"
  done
fi

# The installed programs run from the prefix and find the sample there.
records=$("$prefix/bin/litdex-cli" list "$prefix/share/litdex/sample.lxf" | wc -l)
[ "$records" -ge 100 ] || problem "the sample holds $records records"
[ "$(tr -d '\r' < "$prefix/share/litdex/sample.kwl" | grep -c .)" -ge 100 ] ||
  problem "the sample keyword list is short"

if [ "$gui" = ON ]; then
  # --help and --version need no display: without one, a window could not even be tried.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/litdex" --help) ||
    problem "litdex --help failed"
  grep -q -- '--open' <<< "$out" || problem "litdex --help does not name --open"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/litdex" --version) ||
    problem "litdex --version failed"
  [ "$out" = "litdex 3.64" ] || problem "litdex --version printed: $out"
  # A usage error is told before any window system is started: exit 2 and the usage hint.
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/litdex" --bogus \
    > /dev/null 2> "$prefix/usage.err"
  status=$?
  [ "$status" = 2 ] || problem "litdex --bogus without a display exited $status"
  grep -q "unknown option --bogus" "$prefix/usage.err" || problem "litdex --bogus: $(cat "$prefix/usage.err")"

  # The first start without arguments and without a settings file copies the installed sample
  # into the user's data directory before the window opens; with a settings file it does not.
  # The session log's first line is written once the start-up is over; then `worked_in` is the
  # program's current directory, its working directory.
  first_start() {  # START_DIRECTORY DATA_HOME [ARGUMENT...]
    local here=$1 data=$2
    shift 2
    (cd "$here" && XDG_DATA_HOME=$data LITDEX_WINDIR=$data/win QT_QPA_PLATFORM=offscreen \
      exec "$prefix/bin/litdex" "$@" > /dev/null 2>&1) &
    local program=$! tries=0
    while [ ! -s "$data/win/litdex36.log" ] && [ $tries -lt 300 ] && kill -0 $program 2> /dev/null; do
      sleep 0.1
      tries=$((tries + 1))
    done
    worked_in=$(readlink "/proc/$program/cwd")
    kill $program 2> /dev/null
    wait $program 2> /dev/null
  }
  mkdir -p "$prefix/home/new" "$prefix/home/menu" "$prefix/home/old"
  # From a shell the working directory is the current one.
  first_start "$prefix/home/new" "$prefix/home/data"
  [ "$worked_in" = "$(realpath "$prefix/home/new")" ] || problem "a start from a shell worked in $worked_in"
  # The desktop's menu starts "litdex --desktop --open %f" without a file, in the home
  # directory: the program works in its data directory, made then, and the home stays clean.
  first_start "$prefix/home/menu" "$prefix/home/menu-data" --desktop --open
  [ "$worked_in" = "$(realpath -m "$prefix/home/menu-data/litdex")" ] ||
    problem "a start from the desktop's menu worked in $worked_in"
  for data in data menu-data; do
    cmp -s "$prefix/home/$data/litdex/sample.lxf" "$prefix/share/litdex/sample.lxf" ||
      problem "the first start ($data) did not copy the sample datafile"
    cmp -s "$prefix/home/$data/litdex/sample.kwl" "$prefix/share/litdex/sample.kwl" ||
      problem "the first start ($data) did not copy the sample keyword list"
  done
  head -c 1303 /dev/zero > "$prefix/home/old/LITDEX36.INI"
  first_start "$prefix/home/old" "$prefix/home/data2"
  [ -e "$prefix/home/data2/litdex/sample.lxf" ] && problem "a start with settings copied the sample"

  entry=$prefix/share/applications/io.github.litdex.litdex.desktop
  grep -qx 'Exec=litdex --desktop --open %f' "$entry" ||
    problem "the desktop entry does not start litdex --desktop --open %f"
  grep -qx 'Icon=litdex' "$entry" || problem "the desktop entry names another icon"
  type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/litdex.xml")
  grep -q "^MimeType=.*$type;" "$entry" || problem "the desktop entry lacks MimeType $type"
  if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$entry" || problem "desktop-file-validate"
  else
    echo "desktop-file-validate not installed: the desktop entry was not validated"
  fi
  # The MIME package compiles, and its globs name both spellings of the extension.
  if command -v update-mime-database > /dev/null; then
    mime=$prefix/check/mime
    mkdir -p "$mime/packages"
    cp "$prefix/share/mime/packages/litdex.xml" "$mime/packages/"
    errors=$(XDG_DATA_HOME=$prefix/check update-mime-database "$mime" 2>&1)
    [ -z "$errors" ] || problem "update-mime-database: $errors"
    # *.lxf ignores case, *.LXF is the exact name.
    for glob in "*.lxf" "*.LXF:cs"; do
      grep -qxF "50:$type:$glob" "$mime/globs2" || problem "globs2 lacks $glob"
    done
    grep -q "Litdex datafile" "$mime/$type.xml" || problem "the MIME type is not 'Litdex datafile'"
  else
    echo "update-mime-database not installed: the MIME package was not compiled"
  fi
  if command -v appstreamcli > /dev/null; then
    metainfo=$prefix/share/metainfo/io.github.litdex.litdex.metainfo.xml
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || problem "appstreamcli validate: $out"
  fi
fi

# Completion offers the subcommands, a subcommand's options and kinds and an option's values,
# read from the installed program, and leaves file names to bash.
complete() { :; }
# shellcheck disable=SC1091
source "$prefix/share/bash-completion/completions/litdex-cli"
completes() {  # EXPECTED WORD... (the last word is the one being completed)
  local expected=$1
  shift
  COMP_WORDS=("$prefix/bin/litdex-cli" "$@")
  COMP_CWORD=$#
  _litdex_cli
  [ "${COMPREPLY[*]}" = "$expected" ] || problem "completing '$*' gave '${COMPREPLY[*]}'"
}
completes search se
completes --ignore-accents search --ig
completes medline import m
completes "" list ""
completes title search -f ti
exit $fail
