// The command line's input and output on POSIX systems: the input mapped
// (or read in one call), standard output written with write(2).
#include "cli/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Emscripten's mmap copies the file into memory anyway, with no zeros
// promised after it.
#ifndef __EMSCRIPTEN__
#define VXCF_MAP_INPUT 1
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

#if VXCF_MAP_INPUT
// What the SIGBUS handler needs, kept where a signal handler may read it:
// the name of the mapped file being read and of any partial output file.
char mappedName[1024];
char partialOutput[4096];

// A name that does not fit is cut for the message, but left out as a file
// to remove: the handler must never remove some other file.
template <std::size_t N> void copyName(char (&to)[N], std::string_view name, bool whole) {
    const std::size_t n = std::min(name.size(), N - 1);
    if (whole && n < name.size()) {
        to[0] = '\0';
        return;
    }
    std::memcpy(to, name.data(), n);
    to[n] = '\0';
}

void writeStderr(const char* text) {
    for (std::size_t n = std::strlen(text); n > 0;) {
        const ssize_t w = ::write(STDERR_FILENO, text, n);
        if (w <= 0) return;
        text += w;
        n -= static_cast<std::size_t>(w);
    }
}

// A read of a mapped page that is gone: the file was shortened by another
// program while it was converted, or its storage failed. Only
// async-signal-safe calls from here on.
void onLostPage(int) {
    writeStderr(mappedName);
    writeStderr(": the file changed or could not be read while it was converted;"
                " stopped, nothing more written\n");
    if (partialOutput[0] != '\0') ::unlink(partialOutput);
    ::_exit(1);
}

void guardMapping(std::string_view file) {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = onLostPage;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, nullptr) == 0;
    }();
    (void)installed;
    copyName(mappedName, file, false);
}

// The file's pages straight from the page cache: no copy and no fresh
// memory. Only where the file ends inside a page, since the rest of that
// page reads as zeros, the NUL that TextLines wants after the text.
std::optional<TextLines> mapLines(int fd, const struct stat& st, std::string_view file) {
    const auto size = static_cast<std::size_t>(st.st_size);
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    if (size == 0 || size % page == 0) return std::nullopt;
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE; // all pages in one call, not one fault each
#endif
    void* const base = ::mmap(nullptr, size, PROT_READ, flags, fd, 0);
    if (base == MAP_FAILED) return std::nullopt;
    guardMapping(file);
    std::shared_ptr<const void> keeper(
        base, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
    return TextLines::fromView(std::string_view(static_cast<const char*>(base), size),
                               std::move(keeper));
}
#endif

} // namespace

TextLines readLines(const std::string& file, std::size_t& length) {
    length = 0;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
#if VXCF_MAP_INPUT
        if (regular) {
            if (std::optional<TextLines> mapped = mapLines(fd, st, file)) {
                ::close(fd);
                length = static_cast<std::size_t>(st.st_size);
                return std::move(*mapped);
            }
        }
#endif
        std::string bytes;
        const bool read = regular && readAll(fd, static_cast<std::size_t>(st.st_size), bytes);
        ::close(fd);
        if (read) {
            length = bytes.size();
            return TextLines::fromBytes(std::move(bytes));
        }
    }
    // Anything else (a folder, a device, an error) goes the portable way,
    // which reads what can be read and words the failure.
    return TextLines::fromFile(file);
}

void notePartialOutput(const std::filesystem::path& path) {
#if VXCF_MAP_INPUT
    copyName(partialOutput, path.native(), true);
#else
    (void)path;
#endif
}

void writeOut(std::string_view bytes) {
    std::fflush(stdout); // nothing is buffered there, but keep the order if it ever is
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw Error(std::string("cannot write to standard output: ") +
                        std::strerror(n < 0 ? errno : EIO));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace vxcf::cli
