#pragma once
#include <cstddef>
#include <string>

namespace vxcf {

// Fixed-point text with exactly two decimals in which every corrected
// magnitude is written: 1.005 gives 1.01, -0.001 gives 0.00. Rounding works
// on the 17-significant-digit decimal string of the value (see the .cpp).
std::string twoDecimalText(double v);
void appendTwoDecimal(std::string& out, double v);

// Writes the text at `out`, which must have room for kMaxTwoDecimalLength
// characters, and returns the end of what it wrote.
inline constexpr std::size_t kMaxTwoDecimalLength = 320; // sign, 309 digits, point, 2 decimals
char* writeTwoDecimal(char* out, double v);

// The same text computed from the exact decimal expansion every time; the
// fast path above must agree with it (tests compare the two).
std::string twoDecimalTextExact(double v);

} // namespace vxcf
