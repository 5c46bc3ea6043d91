"""The BibTeX export read by an independent parser (pybtex, strict): records whose texts hold
every byte value and the texts that break naive writers come back as the same entries, with the
same fields and texts, the right keys, and each author as one person in the right parts.

usage: python3 bibtex_pybtex.py LITDEX-CLI (bibtex_pybtex.sh finds a python3 with pybtex)
"""

import os
import re
import subprocess
import sys
import tempfile

import pybtex.errors
from pybtex.database import parse_file

CLI = sys.argv[1]
pybtex.errors.set_strict_mode(True)

# The bytes 1 to 255 in pieces that fit the fields.
EVERY_BYTE = bytes(range(1, 256))
NAME_BYTES = bytes(b for b in EVERY_BYTE if b not in b",;\r\n \t")


def person(last, first="", middle="", prelast="", lineage=""):
    """A name as pybtex's parts: words, a braced group one word."""
    return tuple(re.findall(r"\{[^}]*\}|\S+", part) for part in (first, middle, prelast, last,
                                                                lineage))


# (authors, title, abstract, the entry's key, its authors as pybtex's persons: None for "check
# only that each name is one person")
RECORDS = [
    (b"Smith, John A", b"x}, title = {y", b"", "smithtitle", [person("Smith", "John", "A")]),
    (b"de Vries, J.; van der Berg, Anna", b"}", b"Text.\r\nKey: Vries:2001", "Vries:2001",
     [person("Vries", "J.", prelast="de"), person("Berg", "Anna", prelast="van der")]),
    (b"King, Martin L, Jr; Lee JA 3rd", b'"quoted" @article{z,', b"", "kingquoted",
     [person("King", "Martin", "L", lineage="Jr"), person("Lee", "JA", lineage="3rd")]),
    (b"Smith J, Jones KL, et al.", b"%comment\r\n@misc{injected,", b"", "smithcomment",
     [person("Smith", "J"), person("Jones", "KL"), person("others")]),
    (b"Andersson, F, KW Klein, S Schroder", b"{{{", b"\\", "andersson",
     [person("Andersson", "F"), person("Klein", "KW"), person("Schroder", "S")]),
    (b"Brand, Anders And; Smith and Sons; World Health Organization", b"a \\} b", b"}\r\n\r\n{",
     "brand", [person("Brand", "{Anders And}"), person("{Smith and Sons}"),
               person("{World Health Organization}")]),
    (b"Garcia de la Cruz, M; Department of Health, Education, and Welfare", b"\\\\", b"", "garciadelacruz",
     [person("{Garcia de la Cruz}", "M"), person("{Department of Health, Education, and Welfare}")]),
    (b"Q" + NAME_BYTES[:70] + b", Z" + NAME_BYTES[70:140], EVERY_BYTE, EVERY_BYTE + b"\r\nKey: b1",
     "b1", None),
    (b"Q" + NAME_BYTES[140:], EVERY_BYTE[::-1], EVERY_BYTE[::-1] + b"\r\nKey: b2", "b2", None),
]
JOURNALS = [EVERY_BYTE[:150], EVERY_BYTE[150:]]
KEYWORDS = [EVERY_BYTE[k * 30:(k + 1) * 30] for k in range(9)]


def windows1252(raw):
    """The characters of stored bytes; the five bytes Windows-1252 leaves out are C1 controls."""
    return "".join(chr(b) if b in (0x81, 0x8D, 0x8F, 0x90, 0x9D) else bytes([b]).decode("cp1252")
                   for b in raw)


def tsv(raw):
    """A column of the dump format that from-tsv reads."""
    return windows1252(raw).replace("\\", "\\\\").replace("\t", "\\t").replace(
        "\r", "\\r").replace("\n", "\\n").encode("utf-8")


def stored_text(raw):
    """A stored text as LaTeX should print it: control characters as blanks."""
    return "".join(" " if ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F else c for c in windows1252(raw))


def same_text(text):
    """BibTeX and pybtex run all white space together, paragraph breaks too."""
    return re.sub(r"\s+", " ", text).strip()


LATEX = {r"\textbackslash{}": "\\", r"\textbraceleft{}": "{", r"\textbraceright{}": "}",
         r"\textasciitilde{}": "~", r"\textasciicircum{}": "^", r"\textless{}": "<",
         r"\textgreater{}": ">", r"\textbar{}": "|", r"\&": "&", r"\%": "%", r"\$": "$",
         r"\#": "#", r"\_": "_"}


def printed(value):
    """What LaTeX prints for the field's text."""
    return re.sub(r"\\textbackslash\{\}|\\textbrace(left|right)\{\}|\\textascii(tilde|circum)\{\}"
                  r"|\\text(less|greater|bar)\{\}|\\[&%$#_]", lambda m: LATEX[m.group(0)], value)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        rows = [b"number\ttype\tstatus\tauthors\tyear\ttitle\tjournal\t" +
                b"\t".join(b"keyword%d" % k for k in range(1, 11)) + b"\tabstract"]
        for i, (authors, title, abstract, _, _) in enumerate(RECORDS):
            journal = JOURNALS[i % 2] if i >= 7 else b""
            keywords = KEYWORDS if i >= 7 else []
            columns = [b"", b"1", b"2", authors, b"", title, journal] + \
                [keywords[k] if k < len(keywords) else b"" for k in range(10)] + [abstract]
            rows.append(b"\t".join(tsv(c) for c in columns))
        with open(os.path.join(work, "in.tsv"), "wb") as f:
            f.write(b"\n".join(rows) + b"\n")
        datafile, bib = os.path.join(work, "r.lxf"), os.path.join(work, "r.bib")
        for words in (["from-tsv", os.path.join(work, "in.tsv"), datafile],
                      ["export", "bibtex", datafile, "-o", bib]):
            run = subprocess.run([CLI] + words, capture_output=True, text=True)
            if run.returncode != 0:
                print("litdex-cli %s: %s" % (words[0], run.stderr))
                return 1
        entries = parse_file(bib, bib_format="bibtex").entries

    # The export is in the order of the record list: the keys say which entry is which record.
    keys = sorted(record[3] for record in RECORDS)
    if sorted(entries.keys()) != keys:
        failures.append("keys %s, not %s" % (sorted(entries.keys()), keys))
    for i, (authors, title, abstract, key, persons) in enumerate(RECORDS):
        where = "record %d (%r)" % (i + 1, authors[:40])
        if key not in entries:
            continue
        entry = entries[key]
        text = re.sub(rb"(\r\n)?Key: \S+$", b"", abstract)
        expected = {"title": stored_text(title)}
        if text:
            expected["abstract"] = stored_text(text)
        if i >= 7:
            expected["journal"] = stored_text(JOURNALS[i % 2])
            expected["keywords"] = ", ".join(stored_text(k.strip(b" \t\r\n")) for k in KEYWORDS)
        fields = {name: printed(value) for name, value in entry.fields.items()}
        if sorted(fields) != sorted(expected):
            failures.append("%s: fields %s, not %s" % (where, sorted(fields), sorted(expected)))
        for name, value in expected.items():
            got = fields.get(name, "")
            if same_text(got) != same_text(value):
                failures.append("%s: %s %r, not %r" % (where, name, got, value))
        got_persons = [(p.first_names, p.middle_names, p.prelast_names, p.last_names,
                        p.lineage_names) for p in entry.persons.get("author", [])]
        names = len([n for n in re.split(rb";", authors) if n.strip()])
        if persons is None:
            if len(got_persons) != names:
                failures.append("%s: %d persons for %d names" % (where, len(got_persons), names))
        elif got_persons != [tuple(list(part) for part in p) for p in persons]:
            failures.append("%s: persons %s, not %s" % (where, got_persons, persons))

    for failure in failures:
        print(failure)
    return 1 if failures else 0


sys.exit(main())
