#pragma once
#include <filesystem>
#include <string_view>

namespace vxcf {

// Replaces the file's whole content with `bytes`: written to a temporary
// file in the same folder, flushed, then renamed over the destination, so a
// failure leaves an existing file as it was and no partial file behind.
// Raises Error naming the file.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace vxcf
