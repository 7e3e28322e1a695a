#pragma once
// Text inside the program is UTF-8; the system's calls take UTF-16.
#include <string>
#include <string_view>

namespace vorlant::win32 {

// Characters: the longest path Windows takes.
inline constexpr unsigned kPathCapacity = 32768;

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

} // namespace vorlant::win32
