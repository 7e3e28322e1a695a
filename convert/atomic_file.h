#pragma once
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace vxcf {

// Replaces a file's whole content: the bytes go to a temporary file in the
// same folder, which commit() flushes to disk and renames over the
// destination. A failure, or an object dropped before commit(), leaves an
// existing file as it was and no partial file behind. A destination that
// is no regular file (a device, a pipe) is written in place, never replaced.
// Raises Error naming the file.
class AtomicFile {
  public:
    explicit AtomicFile(const std::filesystem::path& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    void commit();

    // The file the bytes go to until commit(); empty when writing in place.
    const std::filesystem::path& temporaryPath() const noexcept { return temp_; }

  private:
    [[noreturn]] void discard(int err);

    std::filesystem::path path_;   // as the caller named it, for messages
    std::filesystem::path target_; // the file replaced: a link's destination
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool inPlace_ = false; // writing straight to a device or pipe
};

// The whole content at once.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace vxcf
