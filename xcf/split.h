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

namespace vxcf {

// The first three fields of an FRD row, read as split() reads the row with
// one ";" appended: the last field needs no closing delimiter.
struct RowFields {
    std::string_view freq, magn, phase;
};
inline RowFields splitRow(std::string_view line) {
    // Fields are short: a plain scan beats a library call per delimiter.
    RowFields f;
    std::string_view* out[3] = {&f.freq, &f.magn, &f.phase};
    const std::size_t n = line.size();
    std::size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        std::size_t end = start;
        while (end < n && line[end] != ';')
            ++end;
        *out[k] = line.substr(start, end - start);
        if (end == n) break;
        start = end + 1;
    }
    return f;
}

} // namespace vxcf
