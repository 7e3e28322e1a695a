#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "convert/vocabulary.h"

using namespace vxcf;

// Every group's words can be told apart by the command line, and each
// group reads and sets its own member of ConversionOptions, item by item.
// (One item per enum value, in order, is checked where the lists are built.)
TEST(Vocabulary, GroupsReadAndSetTheirMember) {
    const ConversionOptions defaults;
    for (const OptionGroup& group : kOptionGroups) {
        SCOPED_TRACE(std::string(group.option));
        std::set<std::string_view> words;
        for (const OptionItem& item : group.items) {
            EXPECT_TRUE(words.insert(item.word).second) << item.word;
            ConversionOptions o;
            setItem(o, group, item.value);
            EXPECT_EQ(group.get(o), item.value);
            // No other group moved.
            for (const OptionGroup& other : kOptionGroups) {
                if (other.option == group.option) continue;
                EXPECT_EQ(other.get(o), other.get(defaults)) << other.option;
            }
        }
        ConversionOptions o;
        EXPECT_THROW(setItem(o, group, -1), std::out_of_range);
        EXPECT_THROW(setItem(o, group, static_cast<int>(group.items.size())), std::out_of_range);
    }
}

TEST(Vocabulary, SummaryTexts) {
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P48_6k8_OpenCircuit).summary, "P48 6k8 oc");
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P48_6k8_OpenCircuit).rowSummary,
              "P48 6k8 open circuit");
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P12_k68_OpenCircuit).summary, "P12 k68 oc");
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P12_k68_OpenCircuit).rowSummary,
              "P12 680R open circuit");
    EXPECT_EQ(itemOf(kPhantomGroup, PhantomLoad::P24_1k2_OpenCircuit).rowSummary,
              "P24 1k2 open circuit");
    // The window's own handler and the conversion name the windscreen differently.
    EXPECT_EQ(itemOf(kProtectorGroup, Protector::Gx30).chosen, "G-30");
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
