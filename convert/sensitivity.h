#pragma once
// The microphone's sensitivity in the units reading programs ask for: mV/Pa
// as the XCF file carries it (the output at the reference level, 94 dB SPL
// being 1 Pa), and dBV re 1 V/Pa, 20 log10(mV / 1000), to 0.01 dB. The
// level is found exactly on integers (no logarithm of the platform), so it
// is the same on every processor and the rounding never errs.
#include <optional>
#include <string>
#include <string_view>

namespace vxcf {

// 20 log10(mV / 1000) in hundredths of a dB, rounded to nearest, for a
// plain decimal `millivolts` above 0 with at most 9 significant digits
// ("12.45"); nothing for any other text.
std::optional<long long> dbvHundredths(std::string_view millivolts);

// "-38.10 dBV re 1 V/Pa" for "12.45"; nothing where dbvHundredths gives nothing.
std::optional<std::string> dbvText(std::string_view millivolts);

// "12.45 mV/Pa, -38.10 dBV re 1 V/Pa": the sensitivity in both units, or
// the text as the file has it with " mV" where it is no such number.
std::string sensitivityText(std::string_view millivolts);

} // namespace vxcf
