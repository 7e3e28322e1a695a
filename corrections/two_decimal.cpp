#include "corrections/two_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "xcf/decimal_digits.h"

namespace vxcf {
namespace {

__extension__ typedef unsigned __int128 u128;

// The decimal digit string the rounding works on: the exact expansion of
// |v| when it has at most 17 significant digits, otherwise that expansion
// rounded to 17 digits (ties to even). A round-up sheds the zeros its carry
// leaves; a plain cut keeps all 17 digits. value = 0.<digits> * 10^point.
using Digits = detail::DecimalDigits;

Digits seventeenDigits(double a) {
    std::uint64_t bits; // std::bit_cast is missing from older standard libraries
    std::memcpy(&bits, &a, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // a = m * 2^e: subnormals have no implicit leading bit.
    const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int e = (biased == 0 ? 1 : biased) - 1075;
    Digits d = detail::exactDecimal(m, e);
    if (d.digits.size() <= 17) return d;

    char next = d.digits[17];
    bool tie = next == '5' && d.digits.size() == 18;
    bool up = next > '5' || (next == '5' && !tie) || (tie && (d.digits[16] - '0') % 2 == 1);
    d.digits.resize(17);
    if (up) {
        int i = 16;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
        while (d.digits.size() > 1 && d.digits.back() == '0')
            d.digits.pop_back();
    }
    return d;
}

// Writes sign, integral digits, point and two decimals of `cents`, the
// digit string of |v| * 100 after rounding.
void writeCents(std::string& out, bool negative, std::string_view cents) {
    while (cents.size() > 3 && cents.front() == '0')
        cents.remove_prefix(1);
    if (negative && cents.find_first_not_of('0') != std::string_view::npos) out += '-';
    std::string padded(cents.size() < 3 ? 3 - cents.size() : 0, '0'); // "0.0d", "0.dd"
    padded += cents;
    out.append(padded, 0, padded.size() - 2);
    out += '.';
    out.append(padded, padded.size() - 2, 2);
}

void appendExact(std::string& out, double v) {
    Digits d = seventeenDigits(std::fabs(v));
    const std::string& s = d.digits;
    const long n = static_cast<long>(s.size());
    const long kept = d.point + 2; // digits up to the second decimal

    bool up = false;
    if (kept >= 0 && kept < n) {
        char first = s[static_cast<std::size_t>(kept)];
        if (first >= '5') {
            up = true;
        } else if (first == '4' && n - 1 - kept >= 3 &&
                   (s[static_cast<std::size_t>(n - 2)] == '8' ||
                    s[static_cast<std::size_t>(n - 2)] == '9')) {
            up = true;
            for (long i = kept + 1; i <= n - 3; ++i)
                if (s[static_cast<std::size_t>(i)] != '9') up = false;
        }
    }
    std::string cents;
    if (kept <= 0) {
        cents = "0";
    } else {
        cents = s.substr(0, static_cast<std::size_t>(std::min(kept, n)));
        if (kept > n) cents.append(static_cast<std::size_t>(kept - n), '0');
    }
    if (up) {
        long i = static_cast<long>(cents.size()) - 1;
        while (i >= 0 && cents[static_cast<std::size_t>(i)] == '9')
            cents[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            cents.insert(cents.begin(), '1');
        else
            ++cents[static_cast<std::size_t>(i)];
    }
    writeCents(out, std::signbit(v), cents);
}

} // namespace

char* writeTwoDecimal(char* out, double v) {
    const double a = std::fabs(v);
    // Fast path for the usual magnitudes: the exact fraction of |v| * 100
    // decides unless it lies within 0.003 of one half, where the 17-digit
    // string and its rounding rules can differ from the exact value.
    if (a < 0.004) {
        std::memcpy(out, "0.00", 4);
        return out + 4;
    }
    if (a < 1e12) {
        int exp2 = 0;
        double frac = std::frexp(a, &exp2); // a = frac * 2^exp2, frac in [0.5, 1)
        auto m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
        int k = 53 - exp2; // a = m / 2^k, k in [14, 61] here
        u128 x = static_cast<u128>(m) * 100u;
        u128 unit = u128{1} << k;
        auto whole = static_cast<std::uint64_t>(x >> k);
        u128 rest = x & (unit - 1);
        bool below = rest * 1000u < unit * 497u;
        bool above = rest * 1000u > unit * 503u;
        if (below || above) {
            std::uint64_t cents = whole + (above ? 1u : 0u);
            // Written backwards: two decimals, the point, the integral digits.
            char buf[32];
            char* p = buf + sizeof buf;
            const bool negative = std::signbit(v) && cents != 0;
            *--p = static_cast<char>('0' + cents % 10);
            cents /= 10;
            *--p = static_cast<char>('0' + cents % 10);
            cents /= 10;
            *--p = '.';
            do {
                *--p = static_cast<char>('0' + cents % 10);
                cents /= 10;
            } while (cents != 0);
            if (negative) *--p = '-';
            const auto n = static_cast<std::size_t>(buf + sizeof buf - p);
            std::memcpy(out, p, n);
            return out + n;
        }
    }
    std::string text;
    appendExact(text, v);
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

void appendTwoDecimal(std::string& out, double v) {
    char buf[kMaxTwoDecimalLength];
    out.append(buf, static_cast<std::size_t>(writeTwoDecimal(buf, v) - buf));
}

std::string twoDecimalTextExact(double v) {
    std::string out;
    appendExact(out, v);
    return out;
}

std::string twoDecimalText(double v) {
    std::string out;
    appendTwoDecimal(out, v);
    return out;
}

} // namespace vxcf
