#include "win32/placement.h"

#include <algorithm>

#include "behaviour/window_design.h"

namespace vorlant::win32 {
namespace {

// Keeps [pos, pos + length) inside [first, last); the start wins when it cannot fit.
LONG keepInside(LONG pos, LONG length, LONG first, LONG last) {
    return std::max(first, std::min(pos, last - length));
}

} // namespace

int scaled(int pixels, UINT dpi) {
    return ::MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

RECT windowFrame(HMONITOR monitor, DWORD style, DWORD exStyle, UINT dpi) {
    RECT frame{0, 0, scaled(kClientWidth, dpi), scaled(kClientHeight, dpi)};
    ::AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, dpi);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ::GetMonitorInfoW(monitor, &info);
    const RECT& screen = info.rcMonitor;
    const RECT& work = info.rcWork;
    // The client size as designed, not as scaled: the placement rule counts
    // in the screen's pixels from the designed window.
    const LONG top = screen.top + (screen.bottom - screen.top) / 3 - kClientHeight / 2 + 20;
    const LONG left = screen.left + (screen.right - screen.left) / 2 - kClientWidth / 2;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const LONG x = keepInside(left, width, work.left, work.right);
    const LONG y = keepInside(top, height, work.top, work.bottom);
    return {x, y, x + width, y + height};
}

} // namespace vorlant::win32
