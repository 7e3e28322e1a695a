// AtomicFile on Windows: wide (UTF-16) paths throughout, FlushFileBuffers,
// then MoveFileExW, which replaces the destination and returns only once
// the move is on the disk.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "convert/atomic_file_platform.h"
#include "convert/windows_error.h"

namespace vxcf::detail {

std::FILE* createNewFile(const std::filesystem::path& path, int& err) {
    // _O_EXCL: the C runtime's fopen knows no "x".
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    std::FILE* file = fd >= 0 ? ::_wfdopen(fd, L"wb") : nullptr;
    err = file ? 0 : errno;
    if (!file && fd >= 0) ::_close(fd);
    return file;
}

std::FILE* openInPlace(const std::filesystem::path& path, int& err) {
    std::FILE* file = ::_wfopen(path.c_str(), L"wb");
    err = file ? 0 : errno;
    return file;
}

int syncToStorage(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    if (::FlushFileBuffers(handle)) return 0;
    const DWORD code = ::GetLastError();
    // A console, pipe or the NUL device: nothing to put on a disk.
    if (code == ERROR_INVALID_HANDLE || code == ERROR_INVALID_FUNCTION) return 0;
    return errnoFromWindows(code);
}

SyncCall syncFile = syncToStorage;

int replaceFile(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (::MoveFileExW(temp.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return errnoFromWindows(::GetLastError());
}

} // namespace vxcf::detail
