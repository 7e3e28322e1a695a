#pragma once
// A multi-line text view that stays quick at any length: it keeps the text
// once and draws only the lines in sight (an EDIT control re-lays out the
// whole text on every change, seconds at 65,536 lines). Read-only, no word
// wrap, both scroll bars always shown, out of Tab navigation; the arrow and
// page keys and the wheel scroll it, Ctrl+C copies the whole text.
#include <windows.h>

#include <string_view>

namespace vorlant::win32 {

inline constexpr wchar_t kTextViewClass[] = L"VorlantXCF.TextView";
void registerTextViewClass();

// The view's text, lines separated by "\n" (UTF-8); shown from its first line.
void setTextViewText(HWND view, std::string_view text);

} // namespace vorlant::win32
