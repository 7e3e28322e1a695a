#include "convert/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

#include "convert/atomic_file_platform.h"
#include "convert/utf8_path.h"
#include "xcf/error.h"

namespace vxcf {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void fail(const fs::path& path, int err) {
    throw Error("Unable to write file \"" + utf8Text(path) +
                "\": " + std::generic_category().message(err));
}

// A name beside the destination that no other writer uses.
fs::path temporaryBeside(const fs::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path name = ".";
    name += target.filename();
    name += ".tmp-" + std::to_string(stamp) + "-" + std::to_string(counter++) + "-" +
            std::to_string(attempt);
    return target.parent_path() / name;
}

} // namespace

AtomicFile::AtomicFile(const fs::path& path) : path_(path) {
    std::error_code ec;
    // Write through a link to the file it names, so the link stays a link.
    target_ = fs::is_symlink(path, ec) ? fs::weakly_canonical(path, ec) : path;
    if (ec) target_ = path;
    const fs::file_status status = fs::status(target_, ec);
    if (fs::is_directory(status)) fail(path, EISDIR);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // Renaming over /dev/null would put a plain file in its place.
        inPlace_ = true;
        int err = 0;
        file_ = detail::openInPlace(target_, err);
        if (!file_) fail(path, err);
        return;
    }

    for (unsigned attempt = 0; !file_ && attempt < 100; ++attempt) {
        temp_ = temporaryBeside(target_, attempt);
        int err = 0;
        file_ = detail::createNewFile(temp_, err);
        if (!file_ && err != EEXIST) fail(path, err);
    }
    if (!file_) fail(path, EEXIST);
}

AtomicFile::~AtomicFile() {
    if (!file_) return;
    std::fclose(file_);
    std::error_code ignored;
    if (!inPlace_) fs::remove(temp_, ignored);
}

void AtomicFile::discard(int err) {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ignored;
    if (!inPlace_) fs::remove(temp_, ignored);
    fail(path_, err);
}

void AtomicFile::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        discard(errno ? errno : EIO);
}

void AtomicFile::commit() {
    if (std::fflush(file_) != 0) discard(errno ? errno : EIO);
    if (const int err = detail::syncFile(file_)) discard(err);
    const int closed = std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    if (closed != 0) {
        const int err = errno ? errno : EIO;
        if (!inPlace_) fs::remove(temp_, ec);
        fail(path_, err);
    }
    if (inPlace_) return;
    // An existing file keeps its permissions.
    if (auto status = fs::status(target_, ec); !ec && fs::exists(status))
        fs::permissions(temp_, status.permissions(), ec);
    if (const int err = detail::replaceFile(temp_, target_)) {
        fs::remove(temp_, ec);
        fail(path_, err);
    }
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace vxcf
