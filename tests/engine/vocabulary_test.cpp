#include <gtest/gtest.h>

#include <set>
#include <string>

#include "convert/vocabulary.h"

using namespace vxcf;

// Every group has one item per value of its enum, in the enum's order, and
// words the command line can tell apart.
TEST(Vocabulary, GroupsMatchTheirEnums) {
    struct Case {
        const OptionGroup& group;
        int lastValue; // the enum's last value
    };
    const Case cases[] = {
        {kDelimiterGroup, int(FieldDelimiter::DoubleSpace)},
        {kDecimalGroup, int(DecimalSeparator::Dot)},
        {kPhaseGroup, int(PhaseHandling::Zero)},
        {kFieldGroup, int(FieldType::Trv60)},
        {kProtectorGroup, int(Protector::Gx30)},
        {kPhantomGroup, int(PhantomLoad::P12_k68_OpenCircuit)},
        {kPrefixGroup, int(Prefix::Asterisk)},
    };
    ASSERT_EQ(std::size(cases), kOptionGroups.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group.option));
        ASSERT_EQ(c.group.items.size(), std::size_t(c.lastValue + 1));
        std::set<std::string_view> words;
        for (std::size_t i = 0; i < c.group.items.size(); ++i) {
            const OptionItem& item = c.group.items[i];
            EXPECT_EQ(item.value, int(i));
            EXPECT_FALSE(item.caption.empty());
            EXPECT_TRUE(words.insert(item.word).second) << item.word;
        }
    }
    EXPECT_EQ(kPhantomRowTexts.size(), kPhantomItems.size());
    EXPECT_EQ(kProtectorChosenTexts.size(), kProtectorItems.size());
}

TEST(Vocabulary, SummaryTexts) {
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P48_6k8_OpenCircuit).summary, "P48 6k8 oc");
    EXPECT_EQ(kPhantomRowTexts[0], "P48 6k8 open circuit");
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P12_k68_OpenCircuit).summary, "P12 k68 oc");
    EXPECT_EQ(kPhantomRowTexts[6], "P12 680R open circuit");
    EXPECT_EQ(kPhantomRowTexts[5], "P24 1k2 open circuit");
    // The window's own handler and the conversion name the windscreen differently.
    EXPECT_EQ(kProtectorChosenTexts[1], "G-30");
    EXPECT_EQ(itemOf(kProtectorGroup, Protector::Gx30).summary, "GX-30");
}

TEST(Vocabulary, OptionsForFormat) {
    const ConversionOptions arta = optionsForFormat("Arta");
    EXPECT_EQ(arta.dataform, "Arta");
    EXPECT_EQ(arta.delimiter, FieldDelimiter::DoubleSpace);
    EXPECT_EQ(arta.phase, PhaseHandling::Remove);
    const ConversionOptions frd = optionsForFormat("frd-file");
    EXPECT_EQ(frd.delimiter, FieldDelimiter::Space);
    EXPECT_EQ(frd.phase, PhaseHandling::Zero);
    // Any other text keeps every default; the name is kept as written.
    const ConversionOptions other = optionsForFormat("arta");
    EXPECT_EQ(other.dataform, "arta");
    EXPECT_EQ(other.delimiter, ConversionOptions{}.delimiter);
    EXPECT_EQ(other.phase, ConversionOptions{}.phase);
}
