#pragma once
// The format summary as shown: which text of a conversion's Summary goes to
// which value label, under which caption, in reading order (two columns,
// row by row: the left column holds the even rows). The window's design and
// handlers and the web page (its build and its script, through
// vx_vocabulary) take the labels from here; nothing else names them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "convert/converter.h"

namespace vxcf {

enum class SummaryField {
    FormatName,
    FieldType,
    HeaderLines,
    Protector,
    Delimiter,
    Phase,
    DecimalSeparator,
    PhantomPower,
    Count
};

struct SummaryLabel {
    SummaryField field;
    std::string_view name;    // the Summary member's name, as the page's script knows it
    std::string_view caption; // the caption before the value
    std::string_view control; // the value label's objectName, also the page's element id
};

inline constexpr std::array<SummaryLabel, std::size_t(SummaryField::Count)> kSummaryLabels = {{
    {SummaryField::FormatName, "formatName", "Output File Data Format:", "Label7"},
    {SummaryField::FieldType, "fieldType", "Frequency response:", "Label44"},
    {SummaryField::HeaderLines, "headerLines", "Header lines - dest. file:", "Label18"},
    {SummaryField::Protector, "protector", "Protector correction:", "Label19"},
    {SummaryField::Delimiter, "delimiter", "Data field delimiter:", "Label45"},
    {SummaryField::Phase, "phase", "Phase information:", "Label46"},
    {SummaryField::DecimalSeparator, "decimalSeparator", "Decimal separator:", "Label47"},
    {SummaryField::PhantomPower, "phantomPower", "Phantom power correction", "Label26"},
}};

namespace detail {
constexpr bool inFieldOrder() {
    for (std::size_t i = 0; i < kSummaryLabels.size(); ++i)
        if (kSummaryLabels[i].field != SummaryField(i)) return false;
    return true;
}
} // namespace detail
static_assert(detail::inFieldOrder(), "kSummaryLabels: one row per SummaryField, in its order");

constexpr const SummaryLabel& summaryLabel(SummaryField field) {
    return kSummaryLabels[std::size_t(field)];
}

// The text a conversion gives `field`; null where it gives none (the header
// lines of a format the engine does not know).
const std::string* summaryText(const Summary& summary, SummaryField field);

} // namespace vxcf
