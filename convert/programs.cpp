#include "convert/programs.h"

#include <string>

#include "convert/formats.h"

namespace vxcf {
namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The letters and digits of a name in lower case: "Open Sound Meter" and
// "opensoundmeter" are the same program.
std::string folded(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ' ' && c != '-') out += lowerAscii(c);
    return out;
}

} // namespace

const ProgramProfile* programProfile(std::string_view name) {
    const std::string wanted = folded(name);
    if (wanted.empty()) return nullptr;
    for (const ProgramProfile& p : kPrograms)
        if (folded(p.name) == wanted) return &p;
    return nullptr;
}

std::vector<std::string_view> programNames() {
    std::vector<std::string_view> names;
    for (const ProgramProfile& p : kPrograms)
        names.push_back(p.name);
    return names;
}

std::vector<std::string_view> readersOf(std::string_view layout) {
    std::vector<std::string_view> names;
    for (std::size_t f = 0; f < kFormats.size(); ++f) {
        if (kFormats[f].name != layout) continue;
        for (const ProgramProfile& p : kPrograms)
            if (p.verdicts[f].starts_with(kReads)) names.push_back(p.name);
    }
    return names;
}

} // namespace vxcf
