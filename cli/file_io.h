#pragma once
// The command line's own input and output paths. A run converts one file in
// a few milliseconds, and most of that is the kernel handing the process
// fresh memory pages, so these read and write in as few steps and touch as
// few new pages as they can. One implementation per system:
// file_io_posix.cpp, file_io_windows.cpp.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "xcf/text_lines.h"

namespace vxcf::cli {

// The file's lines, as TextLines::fromFile gives them and with its errors;
// `bytes` is the file's length as read (0 where it is not known). A regular
// file is mapped rather than copied where it can be.
TextLines readLines(const std::string& file, std::size_t& bytes);

// Reserves `capacity` bytes in `buffer` and asks the system to map the
// first `touch` of them now, in one call rather than one fault a page.
void prepareBuffer(std::string& buffer, std::size_t capacity, std::size_t touch);

// The temporary file being written for the current input, or an empty path
// once there is none. The file is read through a mapping; should it shrink
// under the program, the program stops with a message and removes this file.
void notePartialOutput(const std::filesystem::path& path);

// Standard output gets exactly these bytes; raises Error when it cannot.
void writeOut(std::string_view bytes);

} // namespace vxcf::cli
