#!/usr/bin/env python3
"""Writes the seed corpus of the reader's fuzz target into fuzz/corpus/.

Each input is two option bytes (delimiter, decimal, phase, corrections)
followed by the bytes of a calibration file."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")

MARKERS = ["[HEAD];;", "[AMBIENT];;", "[DEVICE];;", "[CAPSULE];;", "[CALIBRATION];;", "[USR];;", "[FRD];;"]


def xcf(rows, drop=None, mic="1000", cap="2000", check="0", eol="\r\n"):
    body = {
        "[HEAD];;": ["Version;1.2;", f"Checksum;{check};"],
        "[AMBIENT];;": ["Temperature;23;"],
        "[DEVICE];;": ["Name;M;", "Man;V;", f"Serial;{mic};", "Pow;P48;"],
        "[CAPSULE];;": ["Name;C;", "Man;V;", "Type;p;", f"Serial;{cap};", "mV;11;", "Dir;o;", "Pol;e;", "Class;1;"],
        "[CALIBRATION];;": ["F;L;", "G;N;", "P;A;", "D;26;", "T;23;", "H;45;", "P;1013;", "F;1000;", "S;94;", "W;P48;", "mV;12.45;"],
        "[USR];;": ["Note;x;"],
        "[FRD];;": rows,
    }
    lines = []
    for m in MARKERS:
        if m != drop:
            lines.append(m)
        lines.extend(body[m])
    return eol.join(lines) + eol


def checksum(mic, cap, mags):
    cents = round((mic + cap) * 100) + sum(round(m * 100) for m in mags)
    return format(cents & 0xFFFFFFFF if cents < 0 else cents, "X")


def valid(rows_data):
    rows = [f"{f};{m:.2f};{p}" for f, m, p in rows_data]
    return xcf(rows, check=checksum(1000, 2000, [m for _, m, _ in rows_data]))


ROWS = [(f, (i % 7 - 3) / 4, i * 3.5) for i, f in enumerate([0, 10, 20, 50, 100, 500, 500.01, 1000, 2000, 10000, 20000])]

seeds = {
    "valid_crlf": (0x00, 0x00, valid(ROWS)),
    "valid_lf_all_corrections": (0x29, 0x04, valid(ROWS).replace("\r\n", "\n")),
    "valid_cr_comma_semicolon": (0x09, 0x10, valid(ROWS).replace("\r\n", "\r")),
    "utf8_bom": (0x00, 0x21, "\ufeff" + valid(ROWS)),
    "no_rows": (0x00, 0x00, xcf([])),
    "blank_row": (0x20, 0x06, xcf(["100;0.1;1", "", "200;0.2;2"])),
    "text_rows": (0x61, 0x0c, xcf(["abc;def;ghi", "1,5;2,5;3", "-;nan;inf"])),
    "huge_tiny": (0x23, 0x25, xcf(["1e308;1e308;1", "1e-320;-1e-320;2", "1e400;0;3", "-5;1;4", "600;1.7976931348623157e308;5"])),
    "three_decimals": (0x00, 0x00, xcf(["100;0.005;1"], check="493E0")),
    "negative_checksum": (0x00, 0x00, xcf(["100;-3000.05;1"], check="FFFFFFFB")),
    "duplicate_markers": (0x00, 0x00, xcf(["100;0.1"]).replace("[DEVICE];;", "[DEVICE];;\r\n[DEVICE];;", 1)),
    "long_line": (0x00, 0x00, "x;" * 20000 + "\r\n" + xcf(["100;" + "1" * 5000 + ";2"])),
    "one_huge_line": (0x00, 0x00, "[HEAD];;" * 8000),
    "odd_fields": (0x6d, 0x11, xcf([" 20 ; 0.5 ;a;b;c;", "20.000;+1.25", "1e3;1E-2;;", "500;.5;"])),
}
for m in MARKERS:
    seeds["missing_" + m.strip("[];").lower()] = (0x00, 0x04, xcf(["100;0.1;1"], drop=m))

utf16 = valid(ROWS)
raw = {
    "utf16le_bom": bytes([0, 0]) + b"\xff\xfe" + utf16.encode("utf-16-le"),
    "utf16be_bom": bytes([0, 0]) + b"\xfe\xff" + utf16.encode("utf-16-be"),
    "utf16le_no_bom": bytes([0, 0]) + utf16.encode("utf-16-le"),
    "nul_in_middle": bytes([0, 0]) + valid(ROWS).encode().replace(b"Name;M;", b"Na\0me;M;"),
    "empty": b"",
    "binary": bytes(range(256)) * 4,
}

os.makedirs(OUT, exist_ok=True)
for name, (a, b, text) in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([a, b]) + text.encode("utf-8"))
for name, data in raw.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
print(f"wrote {len(seeds) + len(raw)} seeds to {OUT}")
