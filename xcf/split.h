#pragma once
#include <cstdint>
#include <string_view>

namespace vxcf {

// The field of `input` with selector `s`: selector 2 is the first field,
// 3 the second, and so on. A field is returned only when a delimiter follows
// it, so the text after the last delimiter is never returned. Missing fields
// give the empty text; selectors below 2 give the empty text too.
std::string_view split(std::string_view input, char schar, std::int32_t s);

} // namespace vxcf
