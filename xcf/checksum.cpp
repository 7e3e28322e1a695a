#include "xcf/checksum.h"

#include <charconv>
#include <cstdlib>

#include "xcf/error.h"
#include "xcf/number.h"
#include "xcf/quick_number.h"
#include "xcf/sections.h"
#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

// Reads a number of the file, naming its 1-based line when it is no number.
long double extendedAt(std::string_view text, std::size_t line) {
    try {
        return parseExtended(text);
    } catch (const Error& e) {
        throw Error(e.what(), line);
    }
}

std::string checksumOf(const TextLines& lines, std::size_t frdPos, std::string_view micSer,
                       std::string_view capSer, std::size_t micLine, std::size_t capLine) {
    long double sumMagn = 0.0L;
    for (std::size_t i = frdPos; i < lines.size(); ++i) {
        const std::string_view line = lines.line(i);
        // The magnitude is the second field; a plain one is read in place.
        // A line of TextLines is followed by its line break or NUL in memory.
        const std::size_t a = line.find(';');
        long double magn;
        if (a == std::string_view::npos || quickField<long double, true>(line.substr(a + 1), magn) == 0)
            magn = extendedAt(splitRow(line).magn, i + 1);
        sumMagn = magn + sumMagn;
    }
    long double checkFile = (extendedAt(micSer, micLine) + extendedAt(capSer, capLine)) + sumMagn;
    checkFile = checkFile * 100.0L;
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

std::string generalText15(long double value) {
    if (value == 0.0L) return "0";
    // 15 significant digits, correctly rounded: d.dddddddddddddde[+-]x
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    std::size_t e = sci.find('e');
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    std::string digits;
    digits += sci[0];
    digits += sci.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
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

std::string hex32(std::int32_t value) {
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

} // namespace vxcf
