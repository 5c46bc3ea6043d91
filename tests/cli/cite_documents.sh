#!/usr/bin/env bash
# litdex-cli cite's word-processor outputs are the zip documents they claim to be, holding the
# references: a .docx with word/document.xml, an .odt with its mimetype first and content.xml.
set -euo pipefail
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
command -v pandoc >/dev/null || { echo "skipped: pandoc is not installed"; exit 77; }
command -v unzip >/dev/null || { echo "skipped: unzip is not installed"; exit 77; }
"$cli" cite --list-styles vancouver | grep -q '^vancouver' || { echo "skipped: no styles"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
LITDEX_CLI="$cli" bash "$here/../scenarios/cite_reference_list.setup"

fail() { echo "$1" >&2; exit 1; }
"$cli" cite --style apa LIT.lxf -o refs.docx 2>/dev/null
unzip -l refs.docx | grep -q ' word/document.xml$' || fail "refs.docx has no word/document.xml"
document=$(unzip -p refs.docx word/document.xml)
for part in 'Insulin and the liver' 'Diabetes Care' 'Water quality in rivers'; do
  [[ $document == *"$part"* ]] || fail "word/document.xml lacks $part"
done

"$cli" cite --style vancouver -k liver LIT.lxf -o refs.odt 2>/dev/null
[ "$(unzip -Z1 refs.odt | head -1)" = mimetype ] || fail "refs.odt does not start with its mimetype"
[ "$(unzip -p refs.odt mimetype)" = application/vnd.oasis.opendocument.text ] ||
  fail "refs.odt is no text document"
content=$(unzip -p refs.odt content.xml)
[[ $content == *'Insulin and the liver'* ]] || fail "content.xml lacks the title"
[[ $content != *'Water quality'* ]] || fail "content.xml holds a record the search left out"
echo "cite documents: docx and odt hold the references"
