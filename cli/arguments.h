#pragma once
// How the program takes its words and sets up its standard streams, one
// implementation per system (arguments_posix.cpp, arguments_windows.cpp).
#include <string>
#include <vector>

namespace vxcf::cli {

// The arguments as UTF-8 text, argv[0] first, and standard output set to
// pass bytes unchanged. Called once, first thing in main().
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace vxcf::cli
