// The conversion choices as one text of command-line words, as the web page
// sends them: written and read back, and the texts that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/args.h"
#include "cmdline/options_text.h"
#include "convert/formats.h"
#include "convert/vocabulary.h"

namespace {

using namespace vxcf;
using namespace vxcf::cli;

// Every choice in words, to compare two option values as a whole.
std::vector<std::string> choices(const ConversionOptions& o) {
    return conversionArgs(o);
}

// Each format, and each item of each group once, on top of the format's
// preset; MICinfo only where the reader allows it.
std::vector<ConversionOptions> samples() {
    std::vector<ConversionOptions> out;
    for (std::string_view name : kFormatNames)
        out.push_back(optionsForFormat(name));
    ConversionOptions o;
    o.micInfo = true;
    o.prefix = Prefix::Asterisk;
    o.delimiter = FieldDelimiter::DoubleSpace;
    o.decimal = DecimalSeparator::Comma;
    o.phase = PhaseHandling::Zero;
    out.push_back(o);
    for (const OptionItem& item : kPhantomItems) {
        ConversionOptions p = optionsForFormat("Arta");
        p.corrections.phantom = static_cast<PhantomLoad>(item.value);
        p.corrections.field = static_cast<FieldType>(item.value % 3);
        p.corrections.protector =
            p.corrections.field == FieldType::Trv60 ? Protector::None : Protector::Gx30;
        out.push_back(p);
    }
    return out;
}

TEST(OptionsText, ReadsBackWhatItWrites) {
    for (const ConversionOptions& o : samples()) {
        const std::string text = optionsText(o);
        const OptionsTextResult read = readOptionsText(text);
        ASSERT_TRUE(read.ok()) << text << ": " << read.error;
        EXPECT_EQ(choices(read.options), choices(o)) << text;
    }
}

// Words in any spacing and case, presets and overrides as on the command line.
TEST(OptionsText, MeansWhatTheCommandLineMeans) {
    struct Case {
        const char* text;
        std::vector<std::string> args; // the same words as arguments
    };
    const Case cases[] = {
        {"", {}},
        {"  --format\tRT-capture\n--phase zero  ", {"--format", "RT-capture", "--phase", "zero"}},
        {"--format=smaart --delimiter SPACE", {"--format=smaart", "--delimiter", "SPACE"}},
        {"--micinfo --prefix none --phantom 6",
         {"--micinfo", "--prefix", "none", "--phantom", "6"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> args(c.args.begin(), c.args.end());
        args.push_back("in.xcf");
        const ParseResult cli = parseArgs(args);
        ASSERT_TRUE(cli.ok()) << c.text;
        const OptionsTextResult read = readOptionsText(c.text);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error;
        EXPECT_EQ(choices(read.options), choices(cli.options.conversion)) << c.text;
    }
}

TEST(OptionsText, RefusesWhatIsNotAConversionChoice) {
    struct Case {
        const char* text;
        const char* error; // a part of the message
    };
    const Case cases[] = {
        {"--format Nope", "unknown format \"Nope\""},
        {"--phantom 7", "unknown phantom-power item \"7\""},
        {"--delimiter", "needs a value"},
        {"--protector gx30 --field trv60", "cannot be combined"},
        {"--format Arta --micinfo", "--micinfo needs the format default/custom"},
        {"in.xcf", "conversion choices only"},
        {"--format Arta --", "conversion choices only"},
        {"-o out.txt", "conversion choices only"},
        {"--plot p.png", "conversion choices only"},
        {"--info", "conversion choices only"},
        {"--strict", "conversion choices only"},
        {"--help", "conversion choices only"},
    };
    for (const Case& c : cases) {
        const OptionsTextResult read = readOptionsText(c.text);
        EXPECT_NE(read.error.find(c.error), std::string::npos)
            << c.text << " gave \"" << read.error << "\"";
    }
}

} // namespace
