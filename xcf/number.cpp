#include "xcf/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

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
        if (c == '\0') message += "\xEF\xBF\xBD";
        else message += c;
    }
    message += "\" is an invalid ";
    message += what;
    throw Error(message);
}

std::string_view trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

// The checked shape of a number text: [sign] digits [. digits] [(E|e) [sign] digits].
struct Shape {
    bool negative = false;
    std::string_view body;     // the text after the sign
    std::uint64_t mantissa = 0; // the first 19 significant digits
    int droppedDigits = 0;      // significant digits beyond those 19
    int droppedIntegral = 0;    // of those, the ones before the point
    int fractionDigits = 0;     // digits kept in `mantissa` after the point
    long exponent = 0;          // the written exponent
    bool zero = true;           // every digit is zero
};

bool readShape(std::string_view t, Shape& shape) {
    std::size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        shape.negative = t[i] == '-';
        ++i;
    }
    shape.body = t.substr(i);
    int digits = 0, kept = 0;
    bool point = false;
    for (; i < n; ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (c != '0') shape.zero = false;
            if (kept == 0 && c == '0') {
                if (point) ++shape.fractionDigits; // leading zeros after the point still scale
                continue;
            }
            if (kept < 19) {
                shape.mantissa = shape.mantissa * 10 + static_cast<unsigned>(c - '0');
                ++kept;
                if (point) ++shape.fractionDigits;
            } else {
                ++shape.droppedDigits;
                if (!point) ++shape.droppedIntegral;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) negExp = t[i++] == '-';
        if (i == n) return false;
        long exp = 0;
        for (; i < n; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            if (exp < 100000) exp = exp * 10 + (t[i] - '0');
        }
        shape.exponent = negExp ? -exp : exp;
    }
    return i == n;
}

// Decimal exponent of the leading digit, for telling overflow from underflow.
long leadingExponent(const Shape& s) {
    long digits = 0;
    for (std::uint64_t m = s.mantissa; m >= 10; m /= 10) ++digits;
    return s.exponent + digits + s.droppedIntegral - s.fractionDigits;
}

// The general path: blanks to trim, exponents, long digit strings.
template <class Float> Float parse(std::string_view text) {
    std::string_view t = trimmed(text);
    Shape shape;
    if (!readShape(t, shape)) invalid(text, "float");
    Float value{};
    auto [ptr, ec] = std::from_chars(shape.body.data(), shape.body.data() + shape.body.size(), value,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large is no number.
        if (shape.zero || leadingExponent(shape) < 0) value = 0;
        else invalid(text, "float");
    } else if (ec != std::errc() || ptr != shape.body.data() + shape.body.size()) {
        invalid(text, "float");
    }
    return shape.negative ? -value : value;
}

} // namespace

// The plain field is read by the quick path; everything else by the general one.
double parseFloat(std::string_view text) {
    double v;
    return quickField(text, v) == text.size() && !text.empty() ? v : parse<double>(text);
}

long double parseExtended(std::string_view text) {
    long double v;
    return quickField(text, v) == text.size() && !text.empty() ? v : parse<long double>(text);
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
