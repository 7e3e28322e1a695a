#pragma once
// Starting the picture writer, one implementation per system
// (helper_process_posix.cpp, helper_process_windows.cpp).
#include <string>
#include <vector>

namespace vxcf::cli::detail {

// Runs kPlotProgram from the folder of this program's executable with
// `args` (its own name is put first) and standard output closed, and
// returns its exit status. Raises Error when it cannot be started or does
// not end normally; `picture` is the file it was to write, for the message.
int runHelper(std::vector<std::string> args, const std::string& picture);

} // namespace vxcf::cli::detail
