// The command line's input and output on Windows: files opened by their
// UTF-16 names and read in one piece; standard output is in binary mode
// (arguments_windows.cpp), so CR LF leaves as CR LF.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "cli/file_io.h"
#include "convert/utf8_path.h"
#include "convert/windows_error.h"
#include "xcf/error.h"

namespace vxcf::cli {
namespace {

// The wording of TextLines::fromFile, so a file fails alike on every system.
[[noreturn]] void cannotOpen(const std::string& file, int err) {
    throw Error("Unable to open file \"" + file + "\": " + std::generic_category().message(err));
}

[[noreturn]] void cannotOpen(const std::string& file) {
    cannotOpen(file, detail::errnoFromWindows(::GetLastError()));
}

} // namespace

TextLines readLines(const std::string& file, std::size_t& length) {
    length = 0;
    const std::filesystem::path path = pathFromUtf8(file);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        cannotOpen(file, EISDIR);
    // Others may read and write it meanwhile, as with the C runtime's fopen.
    const HANDLE handle =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) cannotOpen(file);
    struct Closer {
        HANDLE h;
        ~Closer() { ::CloseHandle(h); }
    } closer{handle};

    // One buffer sized from the length, then whatever was appended meanwhile.
    std::string bytes;
    LARGE_INTEGER size{};
    if (::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileSizeEx(handle, &size))
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t got = 0;
    for (;;) {
        char more[16384];
        const bool full = got == bytes.size(); // see whether it goes on before growing
        const DWORD want =
            full ? DWORD{sizeof more}
                 : static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1u << 30));
        DWORD n = 0;
        if (!::ReadFile(handle, full ? more : bytes.data() + got, want, &n, nullptr)) {
            if (::GetLastError() == ERROR_BROKEN_PIPE) break; // a pipe's writer is done
            cannotOpen(file);
        }
        if (n == 0) break;
        if (full) bytes.append(more, n);
        got += n;
    }
    bytes.resize(got);
    length = got;
    return TextLines::fromBytes(std::move(bytes));
}

void prepareBuffer(std::string& buffer, std::size_t capacity, std::size_t) {
    buffer.reserve(capacity);
}

// Nothing is mapped, so nothing can vanish under the program.
void notePartialOutput(const std::filesystem::path&) {}

void writeOut(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
        throw Error(std::string("cannot write to standard output: ") + std::strerror(errno));
}

} // namespace vxcf::cli
