#pragma once
// The window's designed size and caption.
#include <string_view>

namespace vorlant::win32 {

inline constexpr int kClientWidth = 560;  // client area, pixels at 96 dpi
inline constexpr int kClientHeight = 691; // client area, pixels at 96 dpi
inline constexpr std::wstring_view kCaption = L"VorlantXCF, V 0.98";

} // namespace vorlant::win32
