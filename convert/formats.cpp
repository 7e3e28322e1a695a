#include "convert/formats.h"

namespace vxcf {

const FormatPreset* presetFor(std::string_view name) {
    using D = FieldDelimiter;
    using P = PhaseHandling;
    static constexpr std::array<FormatPreset, 6> presets = {{
        {kFormatNames[0], "0", D::Tab, DecimalSeparator::Dot, P::Remove, false},
        {kFormatNames[1], "3", D::DoubleSpace, DecimalSeparator::Dot, P::Remove, true},
        {kFormatNames[2], "0", D::Space, DecimalSeparator::Dot, P::Zero, true},
        {kFormatNames[3], "2", D::DoubleSpace, DecimalSeparator::Dot, P::Add, true},
        {kFormatNames[4], "1", D::Tab, DecimalSeparator::Dot, P::Add, true},
        {kFormatNames[5], "2", D::Tab, DecimalSeparator::Dot, P::Remove, true},
    }};
    for (const FormatPreset& p : presets)
        if (p.name == name) return &p;
    return nullptr;
}

std::string_view delimiterText(FieldDelimiter d) {
    static constexpr std::array<std::string_view, 4> texts = {";", "\t", " ", "  "};
    return texts[static_cast<std::size_t>(d)];
}

} // namespace vxcf
