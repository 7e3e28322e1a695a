#pragma once
// Number reading of calibration-file fields. Independent of the locale: the
// point is the only decimal separator, whatever the process locale says.
#include <cstdint>
#include <string_view>

#include "xcf/extended.h"

namespace vxcf {

// Optional sign, digits with at most one point, optional exponent, after
// blanks and control characters are trimmed from both ends. Anything else,
// and values beyond the double range, raise `"<text>" is an invalid float`.
double parseFloat(std::string_view text);

// The same syntax read into extended precision (the checksum sums in it).
Extended parseExtended(std::string_view text);

// A signed 32-bit decimal integer; otherwise `"<text>" is an invalid integer`.
std::int32_t parseInt32(std::string_view text);

} // namespace vxcf
