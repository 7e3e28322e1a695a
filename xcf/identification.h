#pragma once
#include <array>
#include <string>

namespace vxcf {

class TextLines;
struct SectionIndex;

// The 25 identification values, each field 2 of its line, as the text stands.
struct Identification {
    std::string VERSION, CHECK;
    std::string MICname, MICman, MICser, MICpow;
    std::string CAPname, CAPman, CAPtype, CAPser, CAPmV, CAPdir, CAPpol, MICCAPclass;
    std::string CALfac, CALgps, CALper, CALdate, CALtemp, CALhum, CALmbar, CALfreq, CALspl, CALpow,
        MICmV;
};

Identification readIdentification(const TextLines& lines, const SectionIndex& index);

// The values in reading order with the caption and unit shown beside them.
struct IdentificationField {
    const char* name;    // the value label's name, e.g. "MICname"
    const char* caption; // e.g. "Microphone name:"
    const char* unit;    // e.g. "mV", or "" when none
    std::string Identification::*value;
};
const std::array<IdentificationField, 25>& identificationFields();

} // namespace vxcf
