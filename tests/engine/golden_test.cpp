// Every layout on the two-row worked example, compared byte for byte with
// the files beside this test: one file per layout of kFormats, named after
// it (lower case, "-" for other characters), and two of default/custom
// with its options; then every correction on rows that lie a few units in
// the last place from a two-decimal step (rounding-steps.xcf, from
// tools/rounding_steps.cpp).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "convert/converter.h"
#include "convert/formats.h"
#include "convert/vocabulary.h"
#include "corrections/model_table.h"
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
    const char* source = "worked-example.xcf";
    CorrectionChoice corrections{};
    friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file; }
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
    // The same choices as tools/rounding_steps.cpp and cli_golden.cmake.
    const auto roundingSteps = [&all](const char* file, FieldType field, Protector protector,
                                      PhantomLoad phantom) {
        all.push_back({file,
                       "frd-file",
                       -1,
                       -1,
                       -1,
                       false,
                       "rounding-steps.xcf",
                       {field, protector, phantom}});
    };
    roundingSteps("rounding-steps-diffuse-p0.txt", FieldType::Diffuse, Protector::None,
                  PhantomLoad::P48_6k8_OpenCircuit);
    roundingSteps("rounding-steps-trv60-p1.txt", FieldType::Trv60, Protector::None,
                  PhantomLoad::P48_6k8_Rin2k4);
    roundingSteps("rounding-steps-gx30-p3.txt", FieldType::Free, Protector::Gx30,
                  PhantomLoad::P48_6k8_Rin680R);
    roundingSteps("rounding-steps-diffuse-gx30-p4.txt", FieldType::Diffuse, Protector::Gx30,
                  PhantomLoad::P48_6k8_Rin330R);
    roundingSteps("rounding-steps-trv60-p5.txt", FieldType::Trv60, Protector::None,
                  PhantomLoad::P24_1k2_OpenCircuit);
    roundingSteps("rounding-steps-gx30-p6.txt", FieldType::Free, Protector::Gx30,
                  PhantomLoad::P12_k68_OpenCircuit);
    return all;
}

} // namespace

TEST_P(Golden, MatchesByteForByte) {
    TextLines source = TextLines::fromFile(std::string(VXCF_GOLDEN_DIR) + "/" + GetParam().source);
    Conversion c;
    convert(source, optionsFor(GetParam()), c);
    const std::string expected = golden(GetParam().file);
    ASSERT_FALSE(expected.empty()) << "no golden file tests/engine/golden/" << GetParam().file
                                   << ": write it by hand from the layout's description";
    EXPECT_EQ(c.output, expected);
}

// The rounding-step conversions take every correction model at least once:
// a model without its case would have no golden file to hold its last bits.
TEST(GoldenRoundingSteps, EveryModelHasItsCase) {
    const std::vector<GoldenCase> all = cases();
    const auto covered = [&all](auto has) {
        for (const GoldenCase& c : all)
            if (std::string_view(c.source) == "rounding-steps.xcf" && has(c.corrections))
                return true;
        return false;
    };
    const std::string add = "add a rounding-steps case (here, tools/rounding_steps.cpp and "
                            "cli_golden.cmake) for the item ";
    for (const FieldModel& m : kFieldPolynomials) {
        if (m.polynomial.empty()) continue;
        EXPECT_TRUE(covered([&](const CorrectionChoice& c) { return c.field == m.item; }))
            << add << "--field " << itemOf(kFieldGroup, m.item).word;
    }
    for (const ProtectorModel& m : kProtectorPolynomials) {
        if (m.polynomial.empty()) continue;
        EXPECT_TRUE(covered([&](const CorrectionChoice& c) { return c.protector == m.item; }))
            << add << "--protector " << itemOf(kProtectorGroup, m.item).word;
    }
    for (const PhantomModel& m : kMmfCurves) {
        if (!m.curve) continue;
        EXPECT_TRUE(covered([&](const CorrectionChoice& c) { return c.phantom == m.item; }))
            << add << "--phantom " << itemOf(kPhantomGroup, m.item).word;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Golden, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<GoldenCase>& param) {
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });
