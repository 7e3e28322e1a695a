#pragma once
// The rounding-step golden conversions, listed once in
// tests/engine/golden/rounding-steps.cases: one line a case, the golden
// file's suffix and the command-line words of its corrections,
//   diffuse-p0|--field diffuse --phantom 0
// each converted from rounding-steps.xcf to frd-file. golden_test.cpp, the
// generator tools/rounding_steps.cpp and cli_golden.cmake all read it.
#include <string>
#include <vector>

#include "convert/converter.h"

namespace vxcf::test {

// The layout every rounding-step case is written in (every row printed).
inline constexpr const char* kRoundingStepFormat = "frd-file";

struct RoundingStepCase {
    std::string suffix; // the golden file is rounding-steps-<suffix>.txt
    std::string words;  // the corrections as command-line words
    // kRoundingStepFormat with `words`, read as the command line reads them.
    ConversionOptions options;
    std::string error; // why the line was refused; empty when it was read
};

// The cases of `path` (blank lines and lines starting with '#' skipped);
// none when the file cannot be read.
std::vector<RoundingStepCase> roundingStepCases(const std::string& path);

} // namespace vxcf::test
