// POSIX: the words are bytes as the shell passed them, and standard output
// passes bytes unchanged already.
#include "cli/arguments.h"

namespace vxcf::cli {

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

std::vector<std::string> expandInput(std::string_view input, std::string&) {
    return {std::string(input)};
}

} // namespace vxcf::cli
