// Every layout on the two-row worked example, compared byte for byte with
// the files beside this test: one file per layout of kFormats, named after
// it (lower case, "-" for other characters), and two of default/custom
// with its options.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "convert/converter.h"
#include "convert/formats.h"
#include "convert/vocabulary.h"
#include "xcf/text_lines.h"

using namespace vxcf;

namespace {

std::string golden(const std::string& name) {
    std::ifstream in(std::string(VXCF_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct GoldenCase {
    std::string file;
    std::string format;
    // overrides of the format's preset, -1 keeps it
    int delimiter = -1, decimal = -1, phase = -1;
    bool micInfo = false;
};

ConversionOptions optionsFor(const GoldenCase& c) {
    ConversionOptions o = optionsForFormat(c.format);
    if (c.delimiter >= 0) o.delimiter = FieldDelimiter(c.delimiter);
    if (c.decimal >= 0) o.decimal = DecimalSeparator(c.decimal);
    if (c.phase >= 0) o.phase = PhaseHandling(c.phase);
    o.micInfo = c.micInfo;
    return o;
}

class Golden : public testing::TestWithParam<GoldenCase> {};

// "RT-capture" -> "rt-capture.txt"
std::string fileFor(std::string_view format) {
    std::string name;
    for (const char ch : format)
        name += std::isalnum(static_cast<unsigned char>(ch))
                    ? static_cast<char>(std::tolower(static_cast<unsigned char>(ch)))
                    : '-';
    return name + ".txt";
}

// The default layout's own cases, then each other layout with its preset.
std::vector<GoldenCase> cases() {
    std::vector<GoldenCase> all = {
        {"default-custom-micinfo.txt", "default/custom", -1, -1, -1, true},
        {"default-custom-semicolon-comma-phase.txt", "default/custom", 0, 0, 0},
    };
    for (std::size_t i = 1; i < kFormats.size(); ++i)
        all.push_back({fileFor(kFormats[i].name), std::string(kFormats[i].name)});
    return all;
}

} // namespace

TEST_P(Golden, MatchesByteForByte) {
    TextLines source = TextLines::fromFile(std::string(VXCF_GOLDEN_DIR) + "/worked-example.xcf");
    Conversion c;
    convert(source, optionsFor(GetParam()), c);
    const std::string expected = golden(GetParam().file);
    ASSERT_FALSE(expected.empty()) << "no golden file tests/engine/golden/" << GetParam().file
                                   << ": write it by hand from the layout's description";
    EXPECT_EQ(c.output, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Golden, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<GoldenCase>& param) {
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });
