#pragma once
// A plain arbitrary-size unsigned integer: just the operations that exact
// decimal reading and writing of binary floating-point values need.
#include <bit>
#include <cstdint>
#include <vector>

#include "xcf/wide_ops.h"

namespace vxcf::detail {

class BigUnsigned {
  public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t v);

    bool isZero() const { return limbs_.empty(); }
    unsigned bitLength() const;
    bool anyBitBelow(unsigned bit) const; // some bit under position `bit` is set
    u128 bitsFrom(unsigned bit) const;    // the value shifted right by `bit`; must fit 96 bits

    void mulAdd(std::uint32_t factor, std::uint32_t addend); // *this = *this * factor + addend
    void mulPow5(unsigned exponent);
    void shiftLeft(unsigned bits);
    std::uint32_t divSmall(std::uint32_t divisor); // returns the remainder

    int compare(const BigUnsigned& other) const;
    void subtract(const BigUnsigned& other); // other must not exceed *this

    // The quotient of *this by `divisor`, which must stay below 2^127;
    // *this becomes the remainder.
    u128 divideSmallQuotient(const BigUnsigned& divisor);

  private:
    void trim();
    void shiftRight1();
    std::vector<std::uint32_t> limbs_; // least significant first, no zero on top
};

inline unsigned bitLength128(u128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high ? 64 + static_cast<unsigned>(std::bit_width(high))
                : static_cast<unsigned>(std::bit_width(static_cast<std::uint64_t>(v)));
}

} // namespace vxcf::detail
