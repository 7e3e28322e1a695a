#include "xcf/sections.h"

#include <array>
#include <string>

#include "xcf/error.h"
#include "xcf/text_lines.h"

namespace vxcf {

SectionIndex scanSections(const TextLines& lines) {
    struct Marker {
        std::string_view text;
        std::size_t SectionIndex::*entry;
        bool required; // its lines are read, so a file without it cannot be read correctly
    };
    static constexpr std::array<Marker, 7> markers = {{
        {"[HEAD];;", &SectionIndex::HEADpos, true},
        {"[AMBIENT];;", &SectionIndex::AMBIENTpos, false},
        {"[DEVICE];;", &SectionIndex::DEVICEpos, true},
        {"[CAPSULE];;", &SectionIndex::CAPSULEpos, true},
        {"[CALIBRATION];;", &SectionIndex::CALpos, true},
        {"[USR];;", &SectionIndex::USRpos, false},
        {"[FRD];;", &SectionIndex::FRDpos, true},
    }};
    SectionIndex index;
    std::array<bool, markers.size()> found{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines.line(i);
        // Every marker starts with '[' and ends with ";;": a cheap filter for FRD rows.
        if (line.size() < 7 || line.front() != '[') continue;
        for (std::size_t m = 0; m < markers.size(); ++m) {
            if (line == markers[m].text) {
                index.*markers[m].entry = i + 1;
                found[m] = true;
            }
        }
    }
    for (std::size_t m = 0; m < markers.size(); ++m)
        if (markers[m].required && !found[m])
            throw Error("missing section marker \"" + std::string(markers[m].text) + "\"");
    return index;
}

} // namespace vxcf
