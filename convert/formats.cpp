#include "convert/formats.h"

#include "corrections/choices.h"

namespace vxcf {

const FormatPreset* presetFor(std::string_view name) {
    for (const FormatPreset& f : kFormats)
        if (f.name == name) return &f;
    return nullptr;
}

std::string_view delimiterText(FieldDelimiter d) {
    static constexpr auto texts = std::to_array<std::string_view>({";", "\t", " ", "  "});
    static_assert(texts.size() == itemCount<FieldDelimiter>, "one text per delimiter item");
    return texts[static_cast<std::size_t>(d)];
}

} // namespace vxcf
