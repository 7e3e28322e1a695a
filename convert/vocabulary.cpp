#include "convert/vocabulary.h"

#include <stdexcept>
#include <string>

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

void setItem(ConversionOptions& options, const OptionGroup& group, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= group.items.size())
        throw std::out_of_range("no item " + std::to_string(item) + " in the " +
                                std::string(group.what));
    group.set(options, item);
}

} // namespace vxcf
