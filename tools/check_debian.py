#!/usr/bin/env python3
"""Holds debian/ to the rest of the project (the test style.debian_package).

- debian/control's Build-Depends are the [run] part of tools/packages.txt,
  but build-essential's own packages, which Build-Depends leaves out;
- debian/changelog's newest entry is the version of CMakeLists.txt's
  project() line, in Debian's format;
- debian/copyright carries LICENSE's copyright holder and licence text, and
  names every project whose notice NOTICES.md carries.

Usage: check_debian.py SOURCE_DIR. Prints what differs; exits 1 if anything does.
"""
import re
import sys
from pathlib import Path

# build-essential's packages: every Debian build has them, and lintian calls
# naming them without a version an error.
BUILD_ESSENTIAL = {"libc6-dev", "libc-dev", "gcc", "g++", "make", "dpkg-dev"}


def run_packages(text):
    """The [run] part's package names (comments, blank lines, conditions left out)."""
    names, part = [], None
    for line in text.splitlines():
        fields = line.split("#", 1)[0].split()
        if not fields:
            continue
        if fields[0].startswith("["):
            part = fields[0]
        elif part == "[run]":
            names.append(fields[0])
    return names


def control_field(text, name):
    """A field of debian/control's first paragraph, continuation lines joined, comments out."""
    lines = [l for l in text.split("\n\n", 1)[0].splitlines() if not l.startswith("#")]
    value, inside = [], False
    for line in lines:
        if inside and line[:1] in (" ", "\t"):
            value.append(line.strip())
            continue
        inside = line.startswith(name + ":")
        if inside:
            value.append(line[len(name) + 1 :].strip())
    return " ".join(value)


def main(src):
    src = Path(src)
    faults = []

    run = run_packages((src / "tools/packages.txt").read_text())
    depends = control_field((src / "debian/control").read_text(), "Build-Depends")
    names = [re.sub(r"[\s(\[].*", "", d.strip()) for d in depends.split(",") if d.strip()]
    if "debhelper-compat" not in names:
        faults.append("debian/control: Build-Depends lacks debhelper-compat (= 13)")
    built = set(names) - {"debhelper-compat"}
    wanted = set(run) - BUILD_ESSENTIAL
    for p in sorted(wanted - built):
        faults.append(f"debian/control: Build-Depends lacks {p}, which tools/packages.txt's [run] part names")
    for p in sorted(built - wanted):
        faults.append(f"debian/control: Build-Depends names {p}, which tools/packages.txt's [run] part lacks")
    for p in sorted(built & BUILD_ESSENTIAL):
        faults.append(f"debian/control: Build-Depends names {p}, a build-essential package")

    version = re.search(r"^project\(VorlantXCF VERSION ([0-9.]+)", (src / "CMakeLists.txt").read_text(), re.M)
    changelog = (src / "debian/changelog").read_text()
    entry = re.match(
        r"vorlantxcf \(([^)]+)\) [a-z-]+; urgency=[a-z]+\n\n(  \* .*\n(    .*\n)*)+\n"
        r" -- [^<>\n]+ <[^<>\n]+>  [A-Z][a-z]{2}, \d{2} [A-Z][a-z]{2} \d{4} \d{2}:\d{2}:\d{2} [+-]\d{4}\n",
        changelog,
    )
    if not entry:
        faults.append("debian/changelog: the newest entry is not in Debian's format")
    elif entry.group(1) != version.group(1):
        faults.append(
            f"debian/changelog: the newest entry is version {entry.group(1)}, "
            f"CMakeLists.txt's project() is {version.group(1)}: add an entry for it"
        )

    licence = (src / "LICENSE").read_text().strip("\n").split("\n")
    holder = re.match(r"Copyright \(c\) (\d{4}) (.+)$", licence[2])
    body = "\n".join(licence[4:]).strip("\n")
    copyright = (src / "debian/copyright").read_text()
    stanza = f"Files: *\nCopyright: {holder.group(1)} {holder.group(2)}\nLicense: Expat\n"
    if stanza not in copyright:
        faults.append(f"debian/copyright: no stanza\n{stanza}as LICENSE's copyright line says")
    indented = "\n".join(" " + l if l else " ." for l in body.split("\n"))
    if f"\nLicense: Expat\n{indented}\n" not in copyright:
        faults.append("debian/copyright: the Expat licence text is not LICENSE's")
    for project in re.findall(r"^## (\S+)", (src / "NOTICES.md").read_text(), re.M):
        if not re.search(rf"\b{re.escape(project)}\b", copyright):
            faults.append(f"debian/copyright does not name {project}, whose notice NOTICES.md carries")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
