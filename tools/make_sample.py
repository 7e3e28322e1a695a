#!/usr/bin/env python3
"""Write a realistic XCF calibration file with a valid checksum.

    python3 tools/make_sample.py                      # samples/example.xcf, 200 rows
    python3 tools/make_sample.py --lines 65536 -o big.xcf   # a file of exactly 65,536 lines

The response is that of an invented 1/4-inch measurement microphone: flat
within a dB in the mids, a second-order roll-off below about 8 Hz, a
presence rise near 13 kHz and a fall towards 40 kHz, normalised to 0 dB at
the 1 kHz reference, with a small deterministic ripple. The phase column is
the phase of the same model in degrees. Every name is invented; "Vorlant" is
our own microphone brand.

Standard library only. The output is the same byte for byte on every run.
"""

import argparse
import cmath
import math
import random
import sys

# Section contents: (caption, value). Field 1 is a caption that the reader
# ignores, field 2 the value.
MIC_SERIAL = "2407113"
CAP_SERIAL = "1024388"

HEAD = [
    ("File Version", "1.3"),
    ("Checksum", None),  # filled in once the magnitudes are known
    ("Created by", "Vorlant CalStation 4.2"),
]
AMBIENT = [
    ("Air temperature [deg C]", "22.6"),
    ("Relative humidity [%]", "44"),
    ("Static pressure [mbar]", "1003.2"),
    ("Background noise [dBA]", "18.5"),
]
DEVICE = [
    ("Microphone name", "VM-210"),
    ("Manufacturer", "Vorlant"),
    ("Mic Serial No.", MIC_SERIAL),
    ("Mic Pow, nominal", "P48 6k8"),
]
CAPSULE = [
    ("Capsule name", "KC-14"),
    ("Cap manufacturer", "Keldwick Acoustics"),
    ("Capsule type", "1/4 inch prepolarized"),
    ("Capsule Serial No.", CAP_SERIAL),
    ("Capsule sensitivity [mV]", "13.2"),
    ("Directivity", "omni"),
    ("Technology", "electret condenser"),
    ("Microphone class", "1"),
]
CALIBRATION = [
    ("Facility", "Vorlant Acoustic Lab, Tarnwick"),
    ("Facility (GPS)", "51.2217 N, 6.7762 E"),
    ("Person", "J. Tamberlin"),
    ("Date [yy-mm-dd]", "24-05-17"),
    ("Temperature [deg C]", "22.6"),
    ("Humidity [% r.H.]", "44"),
    ("Pressure [mbar]", "1003.2"),
    ("Ref.Freq. [Hz]", "1000"),
    ("Ref. SPL [dBlin]", "94.0"),
    ("Power", "P48 6k8 Rin 1k"),
    ("Mic Sensitivity [mV]", "12.45"),
]
USR = [
    ("Note", "free-field response, 0 deg incidence, protection grid on"),
    ("Customer", "-"),
]

F_LOW, F_HIGH = 5.0, 40000.0


def response(f):
    """Complex response of the model at frequency f (Hz)."""
    s = 2j * math.pi * f
    # Second-order high-pass at 8 Hz (electret bias network and preamp input).
    w_hp = 2 * math.pi * 8.0
    hp = s * s / (s * s + s * w_hp / 0.62 + w_hp * w_hp)
    # Presence peak: a resonance at 13 kHz, +2.6 dB, Q 1.6.
    w0 = 2 * math.pi * 13000.0
    gain = 10 ** (2.6 / 20)
    q = 1.6
    peak = (s * s + s * w0 * gain / q + w0 * w0) / (s * s + s * w0 / q + w0 * w0)
    # Second-order fall above the diaphragm resonance at 27 kHz.
    w_lp = 2 * math.pi * 27000.0
    lp = w_lp * w_lp / (s * s + s * w_lp / 0.9 + w_lp * w_lp)
    return hp * peak * lp


def two_decimals(x):
    text = f"{x:.2f}"
    return "0.00" if text == "-0.00" else text


def rows(count):
    """`count` rows (frequency text, magnitude text, phase text), log-spaced."""
    rng = random.Random(20240517)
    ref = response(1000.0)
    out = []
    for i in range(count):
        f = F_LOW * (F_HIGH / F_LOW) ** (i / (count - 1)) if count > 1 else 1000.0
        h = response(f) / ref
        magn = 20 * math.log10(abs(h)) + rng.uniform(-0.06, 0.06)
        phase = math.degrees(cmath.phase(h)) + rng.uniform(-0.3, 0.3)
        out.append((f"{f:.2f}", two_decimals(magn), two_decimals(phase)))
    return out


def cents(text):
    """A number text with at most two decimals as a whole number of cents."""
    neg = text.startswith("-")
    whole, _, frac = text.lstrip("+-").partition(".")
    if len(frac) > 2:
        raise ValueError(f"{text!r} has more than two decimals")
    value = int(whole or "0") * 100 + int((frac + "00")[:2])
    return -value if neg else value


def checksum_hex(mic_ser, cap_ser, magnitudes):
    """The stored checksum: (MICser + CAPser + sum of magnitudes) * 100 as a
    signed 32-bit integer, upper-case hex without leading zeros, a negative
    value as its eight-digit two's complement."""
    total = cents(mic_ser) + cents(cap_ser) + sum(cents(m) for m in magnitudes)
    if not -(2**31) <= total < 2**31:
        raise ValueError(f"checksum total {total} is outside the signed 32-bit range")
    return format(total & 0xFFFFFFFF, "X")


def build(row_count):
    data = rows(row_count)
    check = checksum_hex(MIC_SERIAL, CAP_SERIAL, [m for _, m, _ in data])
    head = [(c, check if v is None else v) for c, v in HEAD]
    lines = []
    for marker, section in (
        ("[HEAD];;", head),
        ("[AMBIENT];;", AMBIENT),
        ("[DEVICE];;", DEVICE),
        ("[CAPSULE];;", CAPSULE),
        ("[CALIBRATION];;", CALIBRATION),
        ("[USR];;", USR),
    ):
        lines.append(marker)
        lines.extend(f"{c};{v};" for c, v in section)
    lines.append("[FRD];;")
    lines.extend(f"{f};{m};{p};" for f, m, p in data)
    return lines


def header_line_count():
    return 7 + sum(len(s) for s in (HEAD, AMBIENT, DEVICE, CAPSULE, CALIBRATION, USR))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-o", "--output", default="samples/example.xcf",
                        help="file to write ('-' for standard output; default %(default)s)")
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--rows", type=int, default=200, help="FRD rows (default %(default)s)")
    group.add_argument("--lines", type=int, help="total lines of the file instead of --rows")
    args = parser.parse_args(argv)
    count = args.rows if args.lines is None else args.lines - header_line_count()
    if count < 1:
        parser.error("the file needs at least one FRD row")
    data = "".join(line + "\r\n" for line in build(count)).encode("utf-8")
    if args.output == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(args.output, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1:])
