#include "xcf/identification.h"

#include "xcf/sections.h"
#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

struct Source {
    std::size_t SectionIndex::*section;
    std::size_t offset;
};

// Where each value stands, in the order of identificationFields().
constexpr std::array<Source, 25> sources = {{
    {&SectionIndex::HEADpos, 0},    {&SectionIndex::HEADpos, 1},    {&SectionIndex::DEVICEpos, 0},
    {&SectionIndex::DEVICEpos, 1},  {&SectionIndex::DEVICEpos, 2},  {&SectionIndex::DEVICEpos, 3},
    {&SectionIndex::CAPSULEpos, 0}, {&SectionIndex::CAPSULEpos, 1}, {&SectionIndex::CAPSULEpos, 2},
    {&SectionIndex::CAPSULEpos, 3}, {&SectionIndex::CAPSULEpos, 4}, {&SectionIndex::CAPSULEpos, 5},
    {&SectionIndex::CAPSULEpos, 6}, {&SectionIndex::CAPSULEpos, 7}, {&SectionIndex::CALpos, 0},
    {&SectionIndex::CALpos, 1},     {&SectionIndex::CALpos, 2},     {&SectionIndex::CALpos, 3},
    {&SectionIndex::CALpos, 4},     {&SectionIndex::CALpos, 5},     {&SectionIndex::CALpos, 6},
    {&SectionIndex::CALpos, 7},     {&SectionIndex::CALpos, 8},     {&SectionIndex::CALpos, 9},
    {&SectionIndex::CALpos, 10},
}};

} // namespace

const std::array<IdentificationField, 25>& identificationFields() {
    using I = Identification;
    static const std::array<IdentificationField, 25> fields = {{
        {"VERSION", "File Version:", "", &I::VERSION},
        {"CHECK", "CalFile valid:", "", &I::CHECK},
        {"MICname", "Microphone name:", "", &I::MICname},
        {"MICman", "Manufacturer:", "", &I::MICman},
        {"MICser", "Mic Serial No.:", "", &I::MICser},
        {"MICpow", "Mic Pow, nominal:", "", &I::MICpow},
        {"CAPname", "Capsule name:", "", &I::CAPname},
        {"CAPman", "Cap manufacturer:", "", &I::CAPman},
        {"CAPtype", "Capsule type:", "", &I::CAPtype},
        {"CAPser", "Capsule Serial No.:", "", &I::CAPser},
        {"CAPmV", "Capsule sensitivity:", "mV", &I::CAPmV},
        {"CAPdir", "Directivity:", "", &I::CAPdir},
        {"CAPpol", "Technology:", "", &I::CAPpol},
        {"MICCAPclass", "Microphone class:", "as per IEC 61672", &I::MICCAPclass},
        {"CALfac", "Facility:", "", &I::CALfac},
        {"CALgps", "Facility (GPS):", "", &I::CALgps},
        {"CALper", "Person:", "", &I::CALper},
        {"CALdate", "Date:", "yy-mm-dd", &I::CALdate},
        {"CALtemp", "Temperature:", "deg C", &I::CALtemp},
        {"CALhum", "Humidity:", "% r.H.", &I::CALhum},
        {"CALmbar", "Pressure:", "mbar", &I::CALmbar},
        {"CALfreq", "Ref.Freq.:", "Hz", &I::CALfreq},
        {"CALspl", "Ref. SPL", "dBlin", &I::CALspl},
        {"CALpow", "Power::", "", &I::CALpow},
        {"MICmV", "Mic Sensitivity:", "mV", &I::MICmV},
    }};
    return fields;
}

Identification readIdentification(const TextLines& lines, const SectionIndex& index) {
    Identification ident;
    const auto& fields = identificationFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        ident.*fields[i].value =
            split(lines.line(index.*sources[i].section + sources[i].offset), ';', 3);
    return ident;
}

} // namespace vxcf
