#pragma once
// The identification values of an XCF file: where each stands, what the
// window and the page call it, and which group box shows it.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "xcf/sections.h"

namespace vxcf {

class TextLines;

// The 25 identification values, each field 2 of its line, as the text stands.
struct Identification {
    std::string VERSION, CHECK;
    std::string MICname, MICman, MICser, MICpow;
    std::string CAPname, CAPman, CAPtype, CAPser, CAPmV, CAPdir, CAPpol, MICCAPclass;
    std::string CALfac, CALgps, CALper, CALdate, CALtemp, CALhum, CALmbar, CALfreq, CALspl, CALpow,
        MICmV;
};

Identification readIdentification(const TextLines& lines, const SectionIndex& index);

// One value: its names, where it stands in the file and its member.
struct IdentificationField {
    const char* name;                   // the value label's name, e.g. "MICname"
    const char* caption;                // e.g. "Microphone name:"
    const char* unit;                   // e.g. "mV", or "" when none
    std::size_t SectionIndex::*section; // the section it is read from
    std::size_t offset;                 // its line within that section, 0 = the first
    std::string Identification::*value;
};

inline constexpr std::size_t kIdentificationCount = 25;

// The values in reading order.
const std::array<IdentificationField, kIdentificationCount>& identificationFields();

// A group box of values as the window and the page show it: the page (tab)
// it stands on, the box's name and caption, and its values top to bottom.
// Every value stands in exactly one group.
struct IdentificationGroup {
    std::string_view page;                    // "FILEview", "micIDENT" or "micCAPSULE"
    std::string_view name;                    // the box's object name on the window
    std::string_view caption;                 // the box's caption
    std::span<const std::string_view> values; // IdentificationField::name, in order
};

inline constexpr std::size_t kIdentificationGroupCount = 6;

// The groups, page by page in the window's order.
const std::array<IdentificationGroup, kIdentificationGroupCount>& identificationGroups();

} // namespace vxcf
