#pragma once
// The fast path of number reading, inline for the row loops.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "xcf/extended.h"

namespace vxcf {

// Reads the common field, "-12.34": a sign, at most 19 digits with an
// optional point, ending at a ";" or at the end of `text`. Mantissa and power
// of ten are then exact (below 2^53 and up to 10^22 for a double), so the
// one division rounds correctly; Extended divides exactly on integers. Returns the length of the
// field read, or 0 when the field needs the general parser (blanks, an exponent, long digit
// strings, no digits...).
//
// With `Terminated`, the caller promises that the character after `text` in
// memory is no digit, point or sign (the line break or NUL after a line of
// TextLines), so the digit loops need no bounds checks.
template <class Float, bool Terminated = false>
std::size_t quickField(std::string_view text, Float& out) {
    static_assert(std::is_same_v<Float, double> || std::is_same_v<Float, Extended>);
    if (text.empty()) return 0;
    const char* const begin = text.data();
    const char* const e = begin + text.size();
    const char* p = begin;
    bool negative = false;
    if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
    std::uint64_t m = 0;
    const char* const first = p;
    auto more = [&] { return (Terminated || p < e) && static_cast<unsigned>(*p - '0') < 10; };
    while (more())
        m = m * 10 + static_cast<unsigned>(*p++ - '0');
    std::size_t fraction = 0;
    const bool point = p < e && *p == '.';
    if (point) {
        const char* const fractionStart = ++p;
        while (more())
            m = m * 10 + static_cast<unsigned>(*p++ - '0');
        fraction = static_cast<std::size_t>(p - fractionStart);
    }
    const auto digits = static_cast<std::size_t>(p - first) - (point ? 1 : 0);
    if (p > e || (p != e && *p != ';') || digits == 0 || digits > 19) return 0;
    if constexpr (std::is_same_v<Float, double>) {
        static constexpr auto powers = [] {
            std::array<double, 23> table{};
            table[0] = 1;
            for (std::size_t i = 1; i < table.size(); ++i)
                table[i] = table[i - 1] * 10;
            return table;
        }();
        if (m > (std::uint64_t{1} << 53) || fraction > 22) return 0;
        const double v = static_cast<double>(m) / powers[fraction];
        out = negative ? -v : v;
    } else {
        out = Extended::fromScaled(negative, m, static_cast<unsigned>(fraction));
    }
    return static_cast<std::size_t>(p - begin);
}

} // namespace vxcf
