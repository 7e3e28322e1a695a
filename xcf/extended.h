#pragma once
// Extended precision of our own: a sign, a 15-bit exponent and a 64-bit
// significand with an explicit leading bit, rounded to nearest with ties to
// even, laid out and behaving like the 80-bit extended format. Every
// operation works on integers, so the checksum gives the same bits with any
// compiler on any processor.
#include <cstdint>
#include <string>
#include <string_view>

namespace vxcf {

class Extended {
  public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF; // infinities and NaNs

    constexpr Extended() = default; // +0
    static constexpr Extended fromBits(bool negative, std::uint16_t exponent,
                                       std::uint64_t significand) {
        Extended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = significand;
        return x;
    }

    bool negative() const { return negative_; }
    std::uint16_t exponent() const { return exponent_; } // biased; 0 for zero and subnormals
    std::uint64_t significand() const { return significand_; }
    bool isZero() const { return exponent_ == 0 && significand_ == 0; }
    bool isFinite() const { return exponent_ != kMaxExponent; }

    // What reading a decimal text gave: the correctly rounded value, and
    // whether it lies beyond the largest finite value (`value` is then an
    // infinity) or became subnormal or zero with a loss of digits.
    struct Reading;
    // Reads [sign] digits [. digits] [(E|e) [sign] digits], whose shape the
    // caller has checked.
    static Reading fromDecimal(std::string_view text);
    // negative ? -m / 10^fraction : m / 10^fraction, for fraction <= 19.
    // The quick path of reading: no text, no big integers.
    static Extended fromScaled(bool negative, std::uint64_t m, unsigned fraction);

    friend Extended operator+(const Extended& a, const Extended& b);
    Extended times100() const;

    // The value rounded to 15 significant digits: value = 0.<digits> * 10^point,
    // trailing zeros dropped ("0" and point 1 for zero). Finite values only.
    struct Digits {
        std::string digits;
        int point = 0;
    };
    Digits significantDigits15() const;

    friend bool operator==(const Extended&, const Extended&) = default;

  private:
    bool negative_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

struct Extended::Reading {
    Extended value;
    bool overflow = false;
    bool underflow = false;
};

} // namespace vxcf
