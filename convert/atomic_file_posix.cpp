// AtomicFile on POSIX systems: fsync, then rename(2) within the folder.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "convert/atomic_file_platform.h"

namespace vxcf::detail {

std::FILE* createNewFile(const std::filesystem::path& path, int& err) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    err = file ? 0 : errno;
    return file;
}

std::FILE* openInPlace(const std::filesystem::path& path, int& err) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    err = file ? 0 : errno;
    return file;
}

int syncToStorage(std::FILE* file) {
    if (::fsync(::fileno(file)) == 0) return 0;
    return errno == EINVAL ? 0 : errno; // EINVAL: a pipe or device, nothing to sync
}

SyncCall syncFile = syncToStorage;

int replaceFile(const std::filesystem::path& temp, const std::filesystem::path& target) {
    return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

} // namespace vxcf::detail
