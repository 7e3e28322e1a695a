#include <ostream>

#include <gtest/gtest.h>

#include "convert/option_rules.h"

using namespace vxcf;

namespace {

// The layout's lock: one row per kind of format name.
struct LockCase {
    const char* format;
    bool micInfo;
    bool known, locks, prefix;
    friend void PrintTo(const LockCase& c, std::ostream* os) {
        *os << '"' << c.format << '"' << (c.micInfo ? " with MICinfo" : "");
    }
};

class FormatLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(FormatLock, LocksDelimiterDecimalAndMicInfo) {
    const LockCase& c = GetParam();
    ConversionOptions o = optionsForFormat(c.format);
    o.micInfo = c.micInfo;
    const OptionRules r = optionRules(o);
    EXPECT_EQ(r.knownFormat, c.known);
    EXPECT_EQ(r.formatLocks, c.locks);
    EXPECT_EQ(r.micInfoEnabled, !c.locks);
    EXPECT_EQ(r.of(kDelimiterGroup).enabled, !c.locks);
    EXPECT_EQ(r.of(kDecimalGroup).enabled, !c.locks);
    EXPECT_EQ(r.prefixEnabled, c.prefix);
    EXPECT_EQ(r.of(kPrefixGroup).enabled, c.prefix);
    // The phase and the corrections stay open for every layout.
    for (const OptionGroup* g : {&kPhaseGroup, &kFieldGroup, &kProtectorGroup, &kPhantomGroup})
        EXPECT_TRUE(r.of(*g).enabled) << g->option;
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatLock,
                         ::testing::Values(LockCase{"default/custom", false, true, false, false},
                                           LockCase{"default/custom", true, true, false, true},
                                           LockCase{"Arta", true, true, true, false},
                                           LockCase{"frd-file", true, true, true, false},
                                           LockCase{"RplusD", false, true, true, false},
                                           LockCase{"RT-capture", true, true, true, false},
                                           LockCase{"Smaart", false, true, true, false},
                                           LockCase{"arta", true, false, false, true},
                                           LockCase{"", false, false, false, false}));

// The field adapter and the windscreen: whichever is chosen closes the other.
struct ExclusionCase {
    FieldType field;
    Protector protector;
    bool adapterOpen, windscreenOpen;
    friend void PrintTo(const ExclusionCase& c, std::ostream* os) {
        *os << "field " << int(c.field) << ", protector " << int(c.protector);
    }
};

class Exclusion : public ::testing::TestWithParam<ExclusionCase> {};

TEST_P(Exclusion, AdapterAndWindscreen) {
    const ExclusionCase& c = GetParam();
    ConversionOptions o;
    o.corrections.field = c.field;
    o.corrections.protector = c.protector;
    const OptionRules r = optionRules(o);
    const GroupRules& field = r.of(kFieldGroup);
    const GroupRules& protector = r.of(kProtectorGroup);
    EXPECT_EQ(field.itemOpen(static_cast<std::size_t>(FieldType::Trv60)), c.adapterOpen);
    EXPECT_EQ(protector.itemOpen(static_cast<std::size_t>(Protector::Gx30)), c.windscreenOpen);
    EXPECT_TRUE(field.itemOpen(static_cast<std::size_t>(FieldType::Free)));
    EXPECT_TRUE(protector.itemOpen(static_cast<std::size_t>(Protector::None)));
    // No item past a group's own count is ever open.
    EXPECT_FALSE(protector.itemOpen(kProtectorGroup.items.size()));
    EXPECT_FALSE(field.itemOpen(99));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Exclusion,
    ::testing::Values(ExclusionCase{FieldType::Free, Protector::None, true, true},
                      ExclusionCase{FieldType::Diffuse, Protector::None, true, true},
                      ExclusionCase{FieldType::Trv60, Protector::None, true, false},
                      ExclusionCase{FieldType::Free, Protector::Gx30, false, true},
                      ExclusionCase{FieldType::Diffuse, Protector::Gx30, false, true}));

// Every windscreen, not only those above: the adapter closes each one but
// none, and each one closes the adapter.
TEST(OptionRules, AdapterExcludesEveryWindscreen) {
    ConversionOptions adapter;
    adapter.corrections.field = FieldType::Trv60;
    const OptionRules rules = optionRules(adapter);
    const GroupRules& protector = rules.of(kProtectorGroup);
    for (const OptionItem& item : kProtectorItems) {
        const bool none = item.value == static_cast<int>(Protector::None);
        EXPECT_EQ(protector.itemOpen(std::size_t(item.value)), none) << item.caption;
        ConversionOptions windscreen;
        windscreen.corrections.protector = Protector(item.value);
        EXPECT_EQ(optionRules(windscreen).of(kFieldGroup).itemOpen(std::size_t(FieldType::Trv60)),
                  none)
            << item.caption;
    }
}

TEST(OptionRules, OneEntryPerGroupInVocabularyOrder) {
    const OptionRules r = optionRules(ConversionOptions{});
    for (std::size_t i = 0; i < kOptionGroups.size(); ++i) {
        ASSERT_NE(r.groups[i].group, nullptr);
        EXPECT_EQ(r.groups[i].group->option, kOptionGroups[i].option);
        for (std::size_t item = 0; item < kOptionGroups[i].items.size(); ++item)
            EXPECT_TRUE(r.groups[i].itemOpen(item)) << kOptionGroups[i].option << " " << item;
    }
}

} // namespace
