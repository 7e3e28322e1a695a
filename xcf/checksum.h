#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "xcf/extended.h"

namespace vxcf {

class TextLines;
struct SectionIndex;

// The four values that loading shows: field 2 of head lines 1 and 2,
// device line 3 and capsule line 4.
struct HeadValues {
    std::string VERSION;
    std::string CHECK; // the stored checksum
    std::string MICser;
    std::string CAPser;
};
HeadValues readHeadValues(const TextLines& lines, const SectionIndex& index);

// The checksum of a file: the magnitudes of every row from `frdPos` on are
// summed in extended precision, the two serial numbers added, the total
// times 100 written with 15 significant digits, read as a signed 32-bit
// integer and written in upper-case hex. Raises the invalid-float error of a
// bad magnitude or serial, "Floating point overflow" when a sum or the
// product leaves the extended range, or the invalid-integer error of a total
// that is not a whole 32-bit number.
std::string computeChecksum(const TextLines& lines, std::size_t frdPos, std::string_view micSer,
                            std::string_view capSer);

// The text shown when the stored and computed checksums differ (the parts
// are separated by carriage returns only).
std::string checksumMismatchMessage(std::string_view computedHex);

// What follows that message where the program goes on (the command line,
// the web page): the checksum the file carries (`storedHex`, shown with
// control characters replaced) and what the user can do about it.
std::string checksumMismatchAdvice(std::string_view storedHex);

// Everything loading learns of a file.
struct ChecksumCheck {
    HeadValues head;
    std::string computed;
    bool valid() const { return computed == head.CHECK; }
};
ChecksumCheck checkFile(const TextLines& lines, const SectionIndex& index);

namespace detail {
// Building blocks of computeChecksum.
std::string generalText15(const Extended& value); // "300135", "12300.5", "1E15"
std::string hex32(std::int32_t value);            // "49467", "FFFFFFFB"
} // namespace detail

} // namespace vxcf
