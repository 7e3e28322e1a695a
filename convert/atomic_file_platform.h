#pragma once
// What AtomicFile asks of the operating system: one implementation per
// system (atomic_file_posix.cpp, atomic_file_windows.cpp), chosen by the
// build. Paths are native; failures come back as errno values (0: done).
#include <cstdio>
#include <filesystem>

namespace vxcf::detail {

// A new file for writing in binary; EEXIST when the name is taken, so an
// existing file is never reused.
std::FILE* createNewFile(const std::filesystem::path& path, int& err);

// An existing device or pipe, opened for writing in place.
std::FILE* openInPlace(const std::filesystem::path& path, int& err);

// Puts a flushed file's bytes on the storage device. A device or pipe,
// which has nothing to put there, succeeds.
int syncToStorage(std::FILE* file);

// The call AtomicFile::commit() makes for the above: a seam through which
// tests make the sync fail. Holds syncToStorage unless a test swaps it.
using SyncCall = int (*)(std::FILE* file);
extern SyncCall syncFile;

// Puts `temp` in the place of `target` in one step, replacing a file there;
// the change is on the storage device when it returns.
int replaceFile(const std::filesystem::path& temp, const std::filesystem::path& target);

} // namespace vxcf::detail
