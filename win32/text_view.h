#pragma once
// A multi-line text view that stays quick at any length: it keeps the text
// as lines and draws only those in sight (an EDIT control re-lays out the
// whole text on every change, seconds at 65,536 lines). No word wrap, both
// scroll bars always shown, out of Tab navigation; Ctrl+C copies the whole
// text, WM_GETTEXT gives it (lines ended by CR LF). A caret placed by a
// click and moved by the arrow keys, Home/End and the page keys (with Ctrl
// to the ends of the text), in a read-only view too (ES_READONLY in its
// style; EM_SETREADONLY changes it), so that it can be read line by line.
// Editable, it takes typing, Backspace and Delete (one character, joining
// lines at a line's start or end), Ctrl+V or Shift+Insert pastes; Return
// inserts nothing. An edit changes the caret's line and moves the lines
// after it, never the whole text. The wheel scrolls.
//
// For screen readers and automation tools it answers the edit control's
// messages that read and select a text by offsets, CR LF counting two:
// EM_GETSEL, EM_SETSEL (the one way to select; drawn highlighted, ended by
// any move or edit), EM_REPLACESEL (editable only), EM_GETLINECOUNT,
// EM_LINEINDEX, EM_LINEFROMCHAR, EM_LINELENGTH, EM_GETLINE,
// EM_GETFIRSTVISIBLELINE, WM_GETTEXTLENGTH.
#include <windows.h>

#include <string_view>

namespace vorlant::win32 {

inline constexpr wchar_t kTextViewClass[] = L"VorlantXCF.TextView";
void registerTextViewClass();

// The view's text, lines separated by "\n" (UTF-8); shown from its first
// line, the caret at its start.
void setTextViewText(HWND view, std::string_view text);

} // namespace vorlant::win32
