// Windows: argv comes in the system's ANSI code page, which cannot hold
// every file name; the UTF-16 command line can, so the words are taken from
// there and converted to UTF-8. Standard output goes to binary mode: in
// text mode the C runtime would write CR CR LF for each CR LF.
#include <windows.h>
// windows.h first: shellapi.h builds on it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>

#include "cli/arguments.h"

namespace vxcf::cli {
namespace {

std::string utf8(const wchar_t* text) {
    const int length = static_cast<int>(std::wcslen(text));
    if (length == 0) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

std::vector<std::string> programArguments(int argc, char** argv) {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    int count = 0;
    wchar_t** const words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!words) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i)
        args.push_back(utf8(words[i]));
    ::LocalFree(words);
    return args;
}

} // namespace vxcf::cli
