#include "cli/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#define VXCF_POSIX_IO 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "xcf/error.h"

namespace vxcf::cli {

void prepareBuffer(std::string& buffer, std::size_t capacity, std::size_t touch) {
    buffer.reserve(capacity);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Only whole pages inside the buffer; a kernel without the advice
    // (before 5.14) refuses it and the pages come one fault at a time.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t begin = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + std::min(touch, buffer.capacity())) / page * page;
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)touch;
#endif
}

#if VXCF_POSIX_IO
namespace {

// Reads the whole of an open regular file into one buffer sized from its
// length, then whatever was appended meanwhile; false on a read error.
bool readAll(int fd, std::size_t size, std::string& bytes) {
    prepareBuffer(bytes, size + 1, size + 1);
    bytes.resize(size);
    std::size_t got = 0;
    for (;;) {
        ssize_t n;
        if (got < bytes.size()) {
            n = ::read(fd, bytes.data() + got, bytes.size() - got);
        } else {
            // Full: see whether the file goes on before growing the buffer.
            char more[16384];
            n = ::read(fd, more, sizeof more);
            if (n > 0) bytes.append(more, static_cast<std::size_t>(n));
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

} // namespace
#endif

TextLines readLines(const std::string& file, std::size_t& length) {
    length = 0;
#if VXCF_POSIX_IO
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        std::string bytes;
        const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                          readAll(fd, static_cast<std::size_t>(st.st_size), bytes);
        ::close(fd);
        if (read) {
            length = bytes.size();
            return TextLines::fromBytes(std::move(bytes));
        }
    }
    // Anything else (a folder, a device, an error) goes the portable way,
    // which reads what can be read and words the failure.
#endif
    return TextLines::fromFile(file);
}

void writeOut(std::string_view bytes) {
#if VXCF_POSIX_IO
    std::fflush(stdout); // nothing is buffered there, but keep the order if it ever is
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw Error(std::string("cannot write to standard output: ") +
                        std::strerror(n < 0 ? errno : EIO));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
#else
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
        throw Error(std::string("cannot write to standard output: ") + std::strerror(errno));
#endif
}

} // namespace vxcf::cli
