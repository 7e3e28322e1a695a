// Windows: argv comes in the system's ANSI code page, which cannot hold
// every file name; the UTF-16 command line can, so the words are taken from
// there and converted to UTF-8. Standard output goes to binary mode: in
// text mode the C runtime would write CR CR LF for each CR LF. The shell
// leaves wildcards to the program, so inputs are expanded here.
#include <windows.h>
// windows.h first: shellapi.h builds on it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <filesystem>

#include "cli/arguments.h"
#include "convert/utf8_path.h"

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

// Where the file-name part of a path starts: after its last separator or
// drive colon.
std::size_t nameStart(std::string_view path) {
    const std::size_t last = path.find_last_of("\\/:");
    return last == std::string_view::npos ? 0 : last + 1;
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

std::vector<std::string> expandInput(std::string_view input, std::string& error) {
    const std::size_t name = nameStart(input);
    if (input.find_first_of("*?", name) == std::string_view::npos) return {std::string(input)};

    std::vector<std::wstring> found;
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW(pathFromUtf8(input).c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                found.emplace_back(entry.cFileName);
        } while (::FindNextFileW(search, &entry));
        ::FindClose(search);
    }
    if (found.empty()) {
        error = "no file matches \"" + std::string(input) + "\"";
        return {};
    }
    std::sort(found.begin(), found.end(), [](const std::wstring& a, const std::wstring& b) {
        const int order = ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                                 static_cast<int>(b.size()), TRUE);
        return order == CSTR_EQUAL ? a < b : order == CSTR_LESS_THAN;
    });
    const std::string folder(input.substr(0, name));
    std::vector<std::string> files;
    for (const std::wstring& file : found)
        files.push_back(folder + utf8Text(std::filesystem::path(file)));
    return files;
}

} // namespace vxcf::cli
