#include "xcf/checksum.h"

#include <charconv>

#include "xcf/error.h"
#include "xcf/number.h"
#include "xcf/quick_number.h"
#include "xcf/sections.h"
#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

using detail::generalText15;
using detail::hex32;

// Reads a number of the file, naming its 1-based line when it is no number.
Extended extendedAt(std::string_view text, std::size_t line) {
    try {
        return parseExtended(text);
    } catch (const Error& e) {
        throw Error(e.what(), line);
    }
}

[[noreturn]] void overflow(std::size_t line) {
    throw Error("Floating point overflow", line);
}

// A sum or product beyond the extended range stops the check, as an
// unreadable number does.
inline Extended finite(const Extended& value, std::size_t line) {
    if (!value.isFinite()) overflow(line);
    return value;
}

std::string checksumOf(const TextLines& lines, std::size_t frdPos, std::string_view micSer,
                       std::string_view capSer, std::size_t micLine, std::size_t capLine) {
    Extended sumMagn;
    for (std::size_t i = frdPos; i < lines.size(); ++i) {
        const std::string_view line = lines.line(i);
        // The magnitude is the second field; a plain one is read in place.
        // A line of TextLines is followed by its line break or NUL in memory.
        std::size_t a = 0; // the field before it is short: no library call
        while (a < line.size() && line[a] != ';')
            ++a;
        Extended magn;
        if (a == line.size() || quickField<Extended, true>(line.substr(a + 1), magn) == 0)
            magn = extendedAt(splitRow(line).magn, i + 1);
        sumMagn = finite(magn + sumMagn, i + 1);
    }
    // The microphone's serial is read first, so that when both are unreadable
    // its error is the one reported, whatever order a compiler gives operands.
    const Extended mic = extendedAt(micSer, micLine);
    const Extended serials = finite(mic + extendedAt(capSer, capLine), 0);
    const Extended checkFile = finite(finite(serials + sumMagn, 0).times100(), 0);
    return hex32(parseInt32(generalText15(checkFile)));
}

} // namespace

HeadValues readHeadValues(const TextLines& lines, const SectionIndex& index) {
    return {std::string(split(lines.line(index.HEADpos), ';', 3)),
            std::string(split(lines.line(index.HEADpos + 1), ';', 3)),
            std::string(split(lines.line(index.DEVICEpos + 2), ';', 3)),
            std::string(split(lines.line(index.CAPSULEpos + 3), ';', 3))};
}

std::string computeChecksum(const TextLines& lines, std::size_t frdPos, std::string_view micSer,
                            std::string_view capSer) {
    return checksumOf(lines, frdPos, micSer, capSer, 0, 0);
}

ChecksumCheck checkFile(const TextLines& lines, const SectionIndex& index) {
    ChecksumCheck check{readHeadValues(lines, index), {}};
    check.computed = checksumOf(lines, index.FRDpos, check.head.MICser, check.head.CAPser,
                                index.DEVICEpos + 3, index.CAPSULEpos + 4);
    return check;
}

std::string detail::generalText15(const Extended& value) {
    if (value.isZero()) return "0";
    // 15 significant digits, correctly rounded, trailing zeros dropped.
    const Extended::Digits d = value.significantDigits15();
    const std::string& digits = d.digits;
    const int exponent = d.point - 1;

    std::string out = value.negative() ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits);
            out += '.';
            out += digits.substr(intDigits);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string detail::hex32(std::int32_t value) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint32_t>(value), 16);
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string checksumMismatchMessage(std::string_view computedHex) {
    std::string message = "CHECKSUM ERROR: CORRUPT OR INVALID XCF FORMAT FILE\r";
    message += computedHex;
    message += "\r  *** PROGRAM TERMINATION ***";
    return message;
}

std::string checksumMismatchAdvice(std::string_view storedHex) {
    std::string stored(storedHex);
    // The value is the file's own text: nothing in it may steer a terminal.
    for (char& c : stored)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "the file carries the checksum \"" + stored +
           "\"; it will not be converted: ask the maker for the file again, and never edit it "
           "by hand";
}

} // namespace vxcf
