#pragma once
// How the program takes its words and sets up its standard streams, one
// implementation per system (arguments_posix.cpp, arguments_windows.cpp).
#include <string>
#include <string_view>
#include <vector>

namespace vxcf::cli {

// The arguments as UTF-8 text, argv[0] first, and standard output set to
// pass bytes unchanged. Called once, first thing in main().
std::vector<std::string> programArguments(int argc, char** argv);

// The files one input argument names (an ExpandInput of cmdline/args.h).
// POSIX: the argument itself, the shell having expanded any pattern.
// Windows, where the program does that: a `*` or `?` in the file-name part
// makes a pattern, replaced by the names of the files it matches, the folder
// part as written, sorted as Explorer lists them (case-insensitively); a
// pattern matching no file sets `error` naming it.
std::vector<std::string> expandInput(std::string_view input, std::string& error);

} // namespace vxcf::cli
