#include "convert/summary_labels.h"

namespace vxcf {

const std::string* summaryText(const Summary& summary, SummaryField field) {
    switch (field) {
    case SummaryField::FormatName:
        return &summary.formatName;
    case SummaryField::FieldType:
        return &summary.fieldType;
    case SummaryField::HeaderLines:
        return summary.headerLines ? &*summary.headerLines : nullptr;
    case SummaryField::Protector:
        return &summary.protector;
    case SummaryField::Delimiter:
        return &summary.delimiter;
    case SummaryField::Phase:
        return &summary.phase;
    case SummaryField::DecimalSeparator:
        return &summary.decimalSeparator;
    case SummaryField::PhantomPower:
        return &summary.phantomPower;
    case SummaryField::Count:
        break;
    }
    return nullptr;
}

} // namespace vxcf
