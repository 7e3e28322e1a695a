#pragma once
#include <cstddef>
#include <string_view>

namespace vxcf {

class TextLines;

// For each section marker, the index of the line after the marker line.
// Markers that occur more than once count at their last occurrence.
struct SectionIndex {
    std::size_t HEADpos = 0;
    std::size_t AMBIENTpos = 0;
    std::size_t DEVICEpos = 0;
    std::size_t CAPSULEpos = 0;
    std::size_t CALpos = 0;
    std::size_t USRpos = 0;
    std::size_t FRDpos = 0;
};

// Scans every line from a fresh index. A marker whose lines are read
// ("[HEAD];;", "[DEVICE];;", "[CAPSULE];;", "[CALIBRATION];;", "[FRD];;")
// that does not occur raises `missing section marker "[CAPSULE];;"` (for the
// first one missing); "[AMBIENT];;" and "[USR];;" are optional.
SectionIndex scanSections(const TextLines& lines);

} // namespace vxcf
