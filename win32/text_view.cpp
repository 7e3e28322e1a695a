#include "win32/text_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win32/wide.h"
#include "win32/window_class.h"

namespace vorlant::win32 {
namespace detail {
namespace {

constexpr int kMargin = 3; // pixels between the frame and the text

struct TextView {
    std::string text;
    std::vector<std::size_t> starts{0}; // where each line begins in `text`
    std::size_t longest = 0;            // characters of the longest line (bytes: a bound)
    HFONT font = nullptr;
    int lineHeight = 16;
    int charWidth = 7;
    int firstLine = 0; // the line at the top
    int left = 0;      // pixels scrolled to the right

    std::string_view line(std::size_t i) const {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] - 1 : text.size();
        std::string_view l(text.data() + starts[i], end - starts[i]);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    }
};

TextView& viewOf(HWND hwnd) {
    return *reinterpret_cast<TextView*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

int visibleLines(HWND hwnd, const TextView& v) {
    RECT area;
    ::GetClientRect(hwnd, &area);
    return std::max(1, static_cast<int>(area.bottom - area.top - kMargin) / v.lineHeight);
}

int textWidth(const TextView& v) {
    return static_cast<int>(v.longest) * v.charWidth + 2 * kMargin;
}

void updateScrollBars(HWND hwnd, TextView& v) {
    RECT area;
    ::GetClientRect(hwnd, &area);
    const int page = visibleLines(hwnd, v);
    const int lines = static_cast<int>(v.starts.size());
    v.firstLine = std::clamp(v.firstLine, 0, std::max(0, lines - page));
    v.left = std::clamp(v.left, 0, std::max(0, textWidth(v) - static_cast<int>(area.right)));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMax = std::max(0, lines - 1);
    info.nPage = static_cast<UINT>(page);
    info.nPos = v.firstLine;
    ::SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    info.nMax = textWidth(v);
    info.nPage = static_cast<UINT>(area.right);
    info.nPos = v.left;
    ::SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
}

void scrollTo(HWND hwnd, TextView& v, int firstLine, int left) {
    v.firstLine = firstLine;
    v.left = left;
    updateScrollBars(hwnd, v);
    ::InvalidateRect(hwnd, nullptr, TRUE);
}

// The position a scroll bar request asks for.
int scrollRequest(HWND hwnd, int bar, WORD request, int line, int page) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(hwnd, bar, &info);
    switch (request) {
    case SB_LINEUP:
        return info.nPos - line;
    case SB_LINEDOWN:
        return info.nPos + line;
    case SB_PAGEUP:
        return info.nPos - page;
    case SB_PAGEDOWN:
        return info.nPos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return info.nTrackPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return info.nPos;
    }
}

void measure(HWND hwnd, TextView& v) {
    HDC dc = ::GetDC(hwnd);
    HGDIOBJ old = ::SelectObject(dc, v.font ? v.font : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(hwnd, dc);
    v.lineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    v.charWidth = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
}

void paint(HWND hwnd, TextView& v) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    RECT area;
    ::GetClientRect(hwnd, &area);
    const bool enabled = ::IsWindowEnabled(hwnd);
    ::FillRect(dc, &area, ::GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    HGDIOBJ old = ::SelectObject(dc, v.font ? v.font : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const int last =
        std::min(static_cast<int>(v.starts.size()), v.firstLine + visibleLines(hwnd, v) + 1);
    for (int i = v.firstLine; i < last; ++i) {
        const std::wstring line = widen(v.line(static_cast<std::size_t>(i)));
        ::TextOutW(dc, kMargin - v.left, kMargin + (i - v.firstLine) * v.lineHeight, line.c_str(),
                   static_cast<int>(line.size()));
    }
    ::SelectObject(dc, old);
    ::EndPaint(hwnd, &ps);
}

void copyAll(HWND hwnd, const TextView& v) {
    std::wstring text;
    for (std::size_t i = 0; i < v.starts.size(); ++i) {
        text += widen(v.line(i));
        if (i + 1 < v.starts.size()) text += L"\r\n";
    }
    if (!::OpenClipboard(hwnd)) return;
    ::EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(::GlobalLock(memory)));
        ::GlobalUnlock(memory);
        if (!::SetClipboardData(CF_UNICODETEXT, memory)) ::GlobalFree(memory);
    }
    ::CloseClipboard();
}

bool key(HWND hwnd, TextView& v, WPARAM key) {
    const int page = visibleLines(hwnd, v);
    switch (key) {
    case VK_UP:
        scrollTo(hwnd, v, v.firstLine - 1, v.left);
        return true;
    case VK_DOWN:
        scrollTo(hwnd, v, v.firstLine + 1, v.left);
        return true;
    case VK_PRIOR:
        scrollTo(hwnd, v, v.firstLine - page, v.left);
        return true;
    case VK_NEXT:
        scrollTo(hwnd, v, v.firstLine + page, v.left);
        return true;
    case VK_HOME:
        scrollTo(hwnd, v, 0, 0);
        return true;
    case VK_END:
        scrollTo(hwnd, v, static_cast<int>(v.starts.size()), v.left);
        return true;
    case VK_LEFT:
        scrollTo(hwnd, v, v.firstLine, v.left - 4 * v.charWidth);
        return true;
    case VK_RIGHT:
        scrollTo(hwnd, v, v.firstLine, v.left + 4 * v.charWidth);
        return true;
    case 'C':
        if (::GetKeyState(VK_CONTROL) >= 0) return false;
        copyAll(hwnd, v);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK textViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* v = windowObject<TextView>(hwnd, message);
    if (!v) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SETFONT:
        v->font = reinterpret_cast<HFONT>(wParam);
        measure(hwnd, *v);
        updateScrollBars(hwnd, *v);
        if (LOWORD(lParam)) ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(v->font);
    case WM_SIZE:
        updateScrollBars(hwnd, *v);
        return 0;
    case WM_ENABLE:
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paint(hwnd, *v);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_VSCROLL:
        scrollTo(hwnd, *v, scrollRequest(hwnd, SB_VERT, LOWORD(wParam), 1, visibleLines(hwnd, *v)),
                 v->left);
        return 0;
    case WM_HSCROLL: {
        RECT area;
        ::GetClientRect(hwnd, &area);
        scrollTo(hwnd, *v, v->firstLine,
                 scrollRequest(hwnd, SB_HORZ, LOWORD(wParam), 4 * v->charWidth,
                               static_cast<int>(area.right)));
        return 0;
    }
    case WM_MOUSEWHEEL: {
        UINT lines = 3;
        ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        scrollTo(hwnd, *v, v->firstLine - notches * static_cast<int>(lines), v->left);
        return 0;
    }
    case WM_LBUTTONDOWN:
        ::SetFocus(hwnd);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (key(hwnd, *v, wParam)) return 0;
        break;
    case WM_COPY:
        copyAll(hwnd, *v);
        return 0;
    default:
        break;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace
} // namespace detail

void registerTextViewClass() {
    registerWindowClass(kTextViewClass, &detail::textViewProc, MAKEINTRESOURCEW(32513), // IDC_IBEAM
                        CS_HREDRAW | CS_VREDRAW);
}

void setTextViewText(HWND view, std::string_view text) {
    detail::TextView& v = detail::viewOf(view);
    v.text.assign(text);
    v.starts.assign(1, 0);
    v.longest = 0;
    std::size_t from = 0;
    for (std::size_t nl = v.text.find('\n'); nl != std::string::npos;
         nl = v.text.find('\n', from)) {
        v.longest = std::max(v.longest, nl - from);
        from = nl + 1;
        v.starts.push_back(from);
    }
    v.longest = std::max(v.longest, v.text.size() - from);
    v.firstLine = 0;
    v.left = 0;
    detail::updateScrollBars(view, v);
    ::InvalidateRect(view, nullptr, TRUE);
}

} // namespace vorlant::win32
