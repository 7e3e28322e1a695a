#include "convert/formats.h"

namespace vxcf {

const FormatPreset* presetFor(std::string_view name) {
    for (const FormatPreset& f : kFormats)
        if (f.name == name) return &f;
    return nullptr;
}

std::string_view delimiterText(FieldDelimiter d) {
    static constexpr std::array<std::string_view, 4> texts = {";", "\t", " ", "  "};
    return texts[static_cast<std::size_t>(d)];
}

} // namespace vxcf
