#include "xcf/number.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <fast_float/fast_float.h>

#include "xcf/error.h"
#include "xcf/quick_number.h"

namespace vxcf {
namespace {

[[noreturn]] void invalid(std::string_view text, const char* what) {
    std::string message;
    message.reserve(text.size() + 24);
    message += '"';
    // A NUL would end the message text early: show it as U+FFFD instead.
    for (char c : text) {
        if (c == '\0')
            message += "\xEF\xBF\xBD";
        else
            message += c;
    }
    message += "\" is an invalid ";
    message += what;
    throw Error(message);
}

std::string_view trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return text.substr(b, e - b);
}

// The checked shape of a number text: [sign] digits [. digits] [(E|e) [sign] digits].
struct Shape {
    bool negative = false;
    std::string_view body; // the text after the sign
};

bool readShape(std::string_view t, Shape& shape) {
    std::size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        shape.negative = t[i] == '-';
        ++i;
    }
    shape.body = t.substr(i);
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == n) return false;
        for (; i < n; ++i)
            if (t[i] < '0' || t[i] > '9') return false;
    }
    return i == n;
}

// The general path: blanks to trim, exponents, long digit strings. Values
// too large for the type are no number; too small ones read as zero.
double parseDouble(std::string_view text) {
    std::string_view t = trimmed(text);
    Shape shape;
    if (!readShape(t, shape)) invalid(text, "float");
    double value = 0;
    const char* const end = shape.body.data() + shape.body.size();
    auto [ptr, ec] =
        fast_float::from_chars(shape.body.data(), end, value, fast_float::chars_format::general);
    if (ec != std::errc() || ptr != end || std::isinf(value)) invalid(text, "float");
    return shape.negative ? -value : value;
}

Extended parseExtendedText(std::string_view text) {
    std::string_view t = trimmed(text);
    Shape shape;
    if (!readShape(t, shape)) invalid(text, "float");
    const Extended::Reading r = Extended::fromDecimal(t);
    if (r.overflow) invalid(text, "float");
    // A result that lost digits to the subnormal range reads as zero.
    if (r.underflow) return Extended::fromBits(shape.negative, 0, 0);
    return r.value;
}

} // namespace

// The plain field is read by the quick path; everything else by the general one.
double parseFloat(std::string_view text) {
    double v;
    return quickField(text, v) == text.size() && !text.empty() ? v : parseDouble(text);
}

Extended parseExtended(std::string_view text) {
    Extended v;
    return quickField(text, v) == text.size() && !text.empty() ? v : parseExtendedText(text);
}

std::int32_t parseInt32(std::string_view text) {
    std::string_view t = text;
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) invalid(text, "integer");
    std::int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') invalid(text, "integer");
        value = value * 10 + (t[i] - '0');
        if (value > std::int64_t{1} << 31) invalid(text, "integer");
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        invalid(text, "integer");
    return static_cast<std::int32_t>(value);
}

} // namespace vxcf
