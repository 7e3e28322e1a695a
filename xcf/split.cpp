#include "xcf/split.h"

namespace vxcf {

std::string_view split(std::string_view input, char schar, std::int32_t s) {
    if (s < 2) return {};
    // Walk to the (s-2)-th delimiter; the field runs up to the (s-1)-th.
    std::size_t start = 0;
    for (std::int32_t k = 1; k <= s - 2; ++k) {
        std::size_t pos = input.find(schar, start);
        if (pos == std::string_view::npos) return {};
        start = pos + 1;
    }
    std::size_t end = input.find(schar, start);
    if (end == std::string_view::npos) return {};
    return input.substr(start, end - start);
}

} // namespace vxcf
