#!/usr/bin/env bash
# Runs bibtex_pybtex.py with a python3 that has pybtex (Debian's python3-pybtex goes with
# /usr/bin/python3); skipped when there is none.
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import pybtex' 2>/dev/null; then
    exec "$python" "$(dirname "$0")/bibtex_pybtex.py" "$1"
  fi
done
echo "pybtex is not installed"
exit 77
