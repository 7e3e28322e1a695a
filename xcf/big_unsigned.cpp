#include "xcf/big_unsigned.h"

namespace vxcf::detail {

BigUnsigned::BigUnsigned(std::uint64_t v) {
    while (v != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(v));
        v >>= 32;
    }
}

void BigUnsigned::trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

unsigned BigUnsigned::bitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<unsigned>(limbs_.size() - 1) * 32 + 32 -
           static_cast<unsigned>(__builtin_clz(limbs_.back()));
}

bool BigUnsigned::anyBitBelow(unsigned bit) const {
    const unsigned whole = bit / 32;
    for (unsigned i = 0; i < whole && i < limbs_.size(); ++i)
        if (limbs_[i] != 0) return true;
    if (whole < limbs_.size() && bit % 32 != 0)
        return (limbs_[whole] & ((std::uint32_t{1} << (bit % 32)) - 1)) != 0;
    return false;
}

u128 BigUnsigned::bitsFrom(unsigned bit) const {
    u128 v = 0;
    const unsigned first = bit / 32, shift = bit % 32;
    for (std::size_t i = limbs_.size(); i-- > first;)
        v = (v << 32) | limbs_[i];
    // The limb at `first` came in whole: drop its bits below `bit`.
    return v >> shift;
}

void BigUnsigned::mulAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
        const std::uint64_t t = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
}

void BigUnsigned::mulPow5(unsigned exponent) {
    static constexpr std::uint32_t k5pow13 = 1220703125; // the largest power of 5 in 32 bits
    for (; exponent >= 13; exponent -= 13)
        mulAdd(k5pow13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    mulAdd(rest, 0);
}

void BigUnsigned::shiftLeft(unsigned bits) {
    if (limbs_.empty()) return;
    const unsigned whole = bits / 32, part = bits % 32;
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

void BigUnsigned::shiftRight1() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        limbs_[i] >>= 1;
        if (i + 1 < limbs_.size()) limbs_[i] |= limbs_[i + 1] << 31;
    }
    trim();
}

std::uint32_t BigUnsigned::divSmall(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t t = (rest << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(t / divisor);
        rest = t % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(rest);
}

int BigUnsigned::compare(const BigUnsigned& other) const {
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;)
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::subtract(const BigUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t t =
            std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = t < 0;
        limbs_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    trim();
}

u128 BigUnsigned::divideSmallQuotient(const BigUnsigned& divisor) {
    const unsigned n = bitLength(), d = divisor.bitLength();
    if (n < d) return 0;
    BigUnsigned shifted = divisor;
    shifted.shiftLeft(n - d);
    u128 quotient = 0;
    for (unsigned i = 0; i <= n - d; ++i) {
        quotient <<= 1;
        if (compare(shifted) >= 0) {
            subtract(shifted);
            quotient |= 1;
        }
        shifted.shiftRight1();
    }
    return quotient;
}

} // namespace vxcf::detail
