#include "win32/placement.h"

#include "behaviour/placement.h"

namespace vorlant::win32 {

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
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The rule counts from the screen's top-left corner; a monitor other
    // than the primary one starts elsewhere.
    const Position at = windowPosition(screen.right - screen.left, screen.bottom - screen.top,
                                       {work.left - screen.left, work.top - screen.top,
                                        work.right - work.left, work.bottom - work.top},
                                       width, height);
    const LONG x = screen.left + at.left;
    const LONG y = screen.top + at.top;
    return {x, y, x + width, y + height};
}

} // namespace vorlant::win32
