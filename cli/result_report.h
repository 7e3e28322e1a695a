#pragma once
// What vorlantxcf-cli says about a result that reading programs may trip on,
// and the table of which programs read which format.
#include <string>
#include <string_view>

namespace vxcf {
struct ResultCheck;
}

namespace vxcf::cli {

// One line per warning, "<file>: warning: <text>"; with `strict`
// "<file>: error: <text>" instead.
std::string warningLines(std::string_view file, const ResultCheck& check, bool strict);

// Each format and the reading programs that take it, one line each.
std::string readersText();

// Each reading program's profile (only the one named `only`, when given):
// the layout to write and the file name's end, then its verdict on each layout.
std::string programsText(std::string_view only);

} // namespace vxcf::cli
