#pragma once
// File names as the program's text carries them, UTF-8, and as paths in the
// system's own encoding (UTF-16 on Windows, the same bytes elsewhere). A
// std::filesystem::path made from a plain std::string would read it in the
// system's code page instead.
#include <filesystem>
#include <string>
#include <string_view>

namespace vxcf {

inline std::filesystem::path pathFromUtf8(std::string_view name) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

inline std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace vxcf
