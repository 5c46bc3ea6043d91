#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its metadata and contents: the dependencies
# come from dpkg-shlibdeps (the Qt 6 libraries among them), the files sit under /usr, and the
# changelog's latest entry is this version. Where lintian and appstreamcli are installed, the
# package has neither an error nor a warning of either.
# Skips (77) where the Debian package tools are not installed.
# usage: package_test.sh BUILD_DIR GUI(ON|OFF)
set -uo pipefail
build=$1 gui=$2
for tool in dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$tool" > /dev/null || { echo "$tool not installed: no package built"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
problem() { echo "FAIL: $*"; fail=1; }

if ! cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" > "$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
debs=("$out"/litdex_*.deb)
[ -f "${debs[0]}" ] || { cat "$out/cpack.log"; echo "FAIL: no litdex_*.deb"; exit 1; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = litdex ] || problem "the package is not named litdex"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libc6' <<< "$depends" || problem "Depends lacks libc6: $depends"
if [ "$gui" = ON ]; then
  for lib in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6; do
    grep -q "$lib" <<< "$depends" || problem "Depends lacks $lib: $depends"
  done
fi
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
wanted=(./usr/bin/litdex-cli ./usr/share/litdex/sample.lxf ./usr/share/man/man1/litdex-cli.1.gz
        ./usr/share/man/man1/litdex.1.gz ./usr/share/bash-completion/completions/litdex-cli
        ./usr/share/doc/litdex/copyright ./usr/share/doc/litdex/changelog.gz)
[ "$gui" = ON ] && wanted+=(./usr/bin/litdex ./usr/share/applications/io.github.litdex.litdex.desktop
                            ./usr/share/metainfo/io.github.litdex.litdex.metainfo.xml
                            ./usr/share/mime/packages/litdex.xml
                            ./usr/share/icons/hicolor/scalable/apps/litdex.svg)
for f in "${wanted[@]}"; do
  grep -qxF "$f" <<< "$contents" || problem "the package lacks $f"
done
# Caches are the system's to make (by the triggers of the packages that own them).
grep -qE '^\./usr/share/(mime/[^p]|applications/mimeinfo.cache)' <<< "$contents" &&
  problem "the package holds a cache file"

tree=$out/tree
dpkg-deb -x "$deb" "$tree"
version=$(dpkg-deb -f "$deb" Version)
latest=$(gzip -dc "$tree/usr/share/doc/litdex/changelog.gz" | head -n 1)
[[ $latest == "litdex ($version) "* ]] || problem "the changelog's latest entry is not $version: $latest"

if command -v lintian > /dev/null; then
  # As root lintian says that it would rather not be: that line is no finding.
  report=$(lintian --fail-on error,warning "$deb" 2>&1) ||
    problem "lintian: $(grep -v 'running with root privileges' <<< "$report")"
else
  echo "lintian not installed: the package was not checked by it"
fi
if [ "$gui" = ON ]; then
  if command -v appstreamcli > /dev/null; then
    # The whole tree: the metadata, and the desktop entry its launchable names.
    report=$(appstreamcli validate-tree --no-net "$tree" 2>&1) ||
      problem "appstreamcli validate-tree: $report"
  else
    echo "appstreamcli not installed: the package's metadata was not validated"
  fi
fi
exit $fail
