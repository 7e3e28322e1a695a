// The six layouts on the two-row worked example, and every correction on
// rows that lie a few units in the last place from a two-decimal step
// (rounding-steps.xcf, from tools/rounding_steps.cpp), compared byte for
// byte with the files beside this test.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "convert/converter.h"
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
    const char* file;
    const char* format;
    // overrides of the format's preset, -1 keeps it
    int delimiter = -1, decimal = -1, phase = -1;
    bool micInfo = false;
    const char* source = "worked-example.xcf";
    CorrectionChoice corrections{};
};

ConversionOptions optionsFor(const GoldenCase& c) {
    ConversionOptions o = optionsForFormat(c.format);
    if (c.delimiter >= 0) o.delimiter = FieldDelimiter(c.delimiter);
    if (c.decimal >= 0) o.decimal = DecimalSeparator(c.decimal);
    if (c.phase >= 0) o.phase = PhaseHandling(c.phase);
    o.micInfo = c.micInfo;
    o.corrections = c.corrections;
    return o;
}

class Golden : public testing::TestWithParam<GoldenCase> {};

} // namespace

TEST_P(Golden, MatchesByteForByte) {
    TextLines source = TextLines::fromFile(std::string(VXCF_GOLDEN_DIR) + "/" + GetParam().source);
    Conversion c;
    convert(source, optionsFor(GetParam()), c);
    EXPECT_EQ(c.output, golden(GetParam().file));
}

GoldenCase roundingSteps(const char* file, FieldType field, Protector protector,
                         PhantomLoad phantom) {
    return {file, "frd-file", -1, -1, -1, false, "rounding-steps.xcf", {field, protector, phantom}};
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Golden,
    testing::Values(GoldenCase{"default-custom-micinfo.txt", "default/custom", -1, -1, -1, true},
                    GoldenCase{"default-custom-semicolon-comma-phase.txt", "default/custom", 0, 0,
                               0},
                    GoldenCase{"smaart.txt", "Smaart"}, GoldenCase{"arta.txt", "Arta"},
                    GoldenCase{"frd-file.txt", "frd-file"}, GoldenCase{"rplusd.txt", "RplusD"},
                    GoldenCase{"rt-capture.txt", "RT-capture"},
                    // The same choices as tools/rounding_steps.cpp and cli_golden.cmake.
                    roundingSteps("rounding-steps-diffuse-p0.txt", FieldType::Diffuse,
                                  Protector::None, PhantomLoad::P48_6k8_OpenCircuit),
                    roundingSteps("rounding-steps-trv60-p1.txt", FieldType::Trv60, Protector::None,
                                  PhantomLoad::P48_6k8_Rin2k4),
                    roundingSteps("rounding-steps-gx30-p3.txt", FieldType::Free, Protector::Gx30,
                                  PhantomLoad::P48_6k8_Rin680R),
                    roundingSteps("rounding-steps-diffuse-gx30-p4.txt", FieldType::Diffuse,
                                  Protector::Gx30, PhantomLoad::P48_6k8_Rin330R),
                    roundingSteps("rounding-steps-trv60-p5.txt", FieldType::Trv60, Protector::None,
                                  PhantomLoad::P24_1k2_OpenCircuit),
                    roundingSteps("rounding-steps-gx30-p6.txt", FieldType::Free, Protector::Gx30,
                                  PhantomLoad::P12_k68_OpenCircuit)),
    [](const testing::TestParamInfo<GoldenCase>& param) {
        std::string name = param.param.file;
        name = name.substr(0, name.find('.'));
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });
