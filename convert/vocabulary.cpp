#include "convert/vocabulary.h"

namespace vxcf {

ConversionOptions optionsForFormat(std::string_view name) {
    ConversionOptions o;
    o.dataform = std::string(name);
    if (const FormatPreset* preset = presetFor(name)) {
        o.delimiter = preset->delimiter;
        o.decimal = preset->decimal;
        o.phase = preset->phase;
    }
    return o;
}

} // namespace vxcf
