#include "convert/sensitivity.h"

#include <cstdint>

#include "xcf/big_unsigned.h"

namespace vxcf {
namespace {

// The decimal digits of `p` (p > 0) less one: floor(log10 p).
long long floorLog10(const detail::BigUnsigned& p) {
    // log10 2 < 0.30103: the guess is floor(log10 p) or one above it.
    auto t =
        static_cast<long long>((static_cast<std::uint64_t>(p.bitLength() - 1) * 30103) / 100000);
    detail::BigUnsigned power(1);
    power.mulPow5(static_cast<unsigned>(t));
    power.shiftLeft(static_cast<unsigned>(t));
    while (power.compare(p) > 0) {
        power.divSmall(10);
        --t;
    }
    for (;;) {
        detail::BigUnsigned next = power;
        next.mulAdd(10, 0);
        if (next.compare(p) > 0) return t;
        power = next;
        ++t;
    }
}

long long floorHalf(long long v) {
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

} // namespace

std::optional<long long> dbvHundredths(std::string_view text) {
    // text = d / 10^decimals mV; v = d / 10^s V with s = decimals + 3.
    std::uint64_t d = 0;
    int digits = 0, decimals = 0;
    bool point = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point && any && i + 1 < text.size()) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        any = true;
        if (point) ++decimals;
        if (d == 0 && c == '0') continue; // leading zeros count no digit
        if (++digits > 9) return std::nullopt;
        d = d * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (d == 0) return std::nullopt;
    const long long s = decimals + 3;
    // n = round(2000 log10 v) = floor((4000 log10 v + 1) / 2); with
    // P = d^4000, 4000 log10 v = log10 P - 4000 s, and as 4000 s is whole,
    // n = floor((floor(log10 P) + 1 - 4000 s) / 2). No tie can occur: that
    // needs P a power of ten, so v one too, and then n is whole.
    constexpr unsigned kExponent = 4000;
    std::uint64_t chunk = d;
    unsigned per = 1; // d^per fits 32 bits
    while (per < kExponent && chunk * d <= 0xFFFFFFFFu) {
        chunk *= d;
        ++per;
    }
    detail::BigUnsigned p(1);
    for (unsigned done = 0; done < kExponent;) {
        const unsigned step = kExponent - done >= per ? per : kExponent - done;
        std::uint64_t factor = 1;
        for (unsigned k = 0; k < step; ++k)
            factor *= d;
        p.mulAdd(static_cast<std::uint32_t>(factor), 0);
        done += step;
    }
    return floorHalf(floorLog10(p) + 1 - static_cast<long long>(kExponent) * s);
}

std::optional<std::string> dbvText(std::string_view millivolts) {
    const std::optional<long long> n = dbvHundredths(millivolts);
    if (!n) return std::nullopt;
    const unsigned long long magnitude =
        *n < 0 ? static_cast<unsigned long long>(-*n) : static_cast<unsigned long long>(*n);
    const std::string cents = std::to_string(magnitude % 100);
    return std::string(*n < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
           (cents.size() < 2 ? "0" : "") + cents + " dBV re 1 V/Pa";
}

std::string sensitivityText(std::string_view millivolts) {
    const std::optional<std::string> dbv = dbvText(millivolts);
    if (!dbv) return std::string(millivolts) + " mV";
    return std::string(millivolts) + " mV/Pa, " + *dbv;
}

} // namespace vxcf
