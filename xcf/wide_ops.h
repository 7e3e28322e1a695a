#pragma once
// 128-bit shifts and 64 x 64 -> 128-bit products for the extended type.
// WebAssembly has neither: there the compiler calls general library
// routines for them, which cost the checksum about a tenth of its time, and
// the forms on 64-bit halves below are used instead. Elsewhere the
// compiler's own operations are as good or better. Both forms are tested
// against each other.
#include <cstdint>

namespace vxcf::detail {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

namespace halves {

inline std::uint64_t high(u128 v) {
    return static_cast<std::uint64_t>(v >> 64);
}
inline std::uint64_t low(u128 v) {
    return static_cast<std::uint64_t>(v);
}
inline u128 join(std::uint64_t hi, std::uint64_t lo) {
    return u128{hi} << 64 | lo;
}

// v << n and v >> n for n < 128.
inline u128 shiftLeft(u128 v, unsigned n) {
    if (n == 0) return v;
    if (n >= 64) return join(low(v) << (n - 64), 0);
    return join(high(v) << n | low(v) >> (64 - n), low(v) << n);
}
inline u128 shiftRight(u128 v, unsigned n) {
    if (n == 0) return v;
    if (n >= 64) return high(v) >> (n - 64);
    return join(high(v) >> n, low(v) >> n | high(v) << (64 - n));
}

// The full product from four 32 x 32-bit products.
inline u128 product(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = static_cast<std::uint32_t>(a), a1 = a >> 32;
    const std::uint64_t b0 = static_cast<std::uint32_t>(b), b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle =
        (p00 >> 32) + static_cast<std::uint32_t>(p01) + static_cast<std::uint32_t>(p10);
    return join(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                middle << 32 | (p00 & 0xFFFFFFFFu));
}

} // namespace halves

#if defined(__wasm__)
inline u128 shiftLeft128(u128 v, unsigned n) {
    return halves::shiftLeft(v, n);
}
inline u128 shiftRight128(u128 v, unsigned n) {
    return halves::shiftRight(v, n);
}
inline u128 product64(std::uint64_t a, std::uint64_t b) {
    return halves::product(a, b);
}
#else
inline u128 shiftLeft128(u128 v, unsigned n) {
    return v << n;
}
inline u128 shiftRight128(u128 v, unsigned n) {
    return v >> n;
}
inline u128 product64(std::uint64_t a, std::uint64_t b) {
    return u128{a} * b;
}
#endif

// The low 128 bits of v * m.
inline u128 productLow(u128 v, std::uint64_t m) {
    return product64(halves::low(v), m) + (u128{halves::high(v) * m} << 64);
}

// The lowest n bits of v, n <= 128.
inline u128 lowBits128(u128 v, unsigned n) {
    return n >= 128 ? v : v & (shiftLeft128(1, n) - 1);
}

} // namespace vxcf::detail
