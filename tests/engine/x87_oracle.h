#pragma once
// Extended values written as bits, shown as text, and, where long double is
// the x87 80-bit format, handed to the hardware as the oracle for reading,
// adding and multiplying by 100. Tables of expected bits hold everywhere;
// the hardware only confirms them where it exists.
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "xcf/extended.h"

namespace vxcf::test {

inline Extended bits(bool negative, std::uint16_t exponent, std::uint64_t significand) {
    return Extended::fromBits(negative, exponent, significand);
}

// "+3FFF:8000000000000000": sign, biased exponent, significand.
inline std::string show(const Extended& x) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%c%04X:%016llX", x.negative() ? '-' : '+', x.exponent(),
                  static_cast<unsigned long long>(x.significand()));
    return buf;
}

} // namespace vxcf::test

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VXCF_TEST_HAS_X87 1

#include <cerrno>
#include <cstdlib>

namespace vxcf::test {

inline long double toX87(const Extended& x) {
    unsigned char b[sizeof(long double)] = {};
    const std::uint64_t m = x.significand();
    const auto se = static_cast<std::uint16_t>(x.exponent() | (x.negative() ? 0x8000 : 0));
    std::memcpy(b, &m, 8);
    std::memcpy(b + 8, &se, 2);
    long double v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

inline Extended fromX87(long double v) {
    unsigned char b[sizeof(long double)];
    std::memcpy(b, &v, sizeof v);
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, b, 8);
    std::memcpy(&se, b + 8, 2);
    return Extended::fromBits((se & 0x8000) != 0, se & 0x7FFF, m);
}

// What the C library reads, and whether it reported a range error.
inline Extended x87Read(const std::string& text, bool* rangeError = nullptr) {
    errno = 0;
    const long double v = std::strtold(text.c_str(), nullptr);
    if (rangeError) *rangeError = errno == ERANGE;
    return fromX87(v);
}

inline Extended x87Sum(const Extended& a, const Extended& b) {
    volatile long double x = toX87(a), y = toX87(b);
    return fromX87(x + y);
}

inline Extended x87Hundredfold(const Extended& a) {
    volatile long double x = toX87(a);
    return fromX87(x * 100.0L);
}

} // namespace vxcf::test

#endif
