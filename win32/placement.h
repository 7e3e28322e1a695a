#pragma once
// Where the window opens and how large its frame is, from the client size
// the window is designed for (pixels at 96 dpi).
#include <windows.h>

namespace vorlant::win32 {

// Pixels at 96 dpi scaled to `dpi`, rounded to nearest.
int scaled(int pixels, UINT dpi);

// The frame rectangle (screen coordinates) of a window of the given styles
// whose client area is the designed size at `dpi`, placed on `monitor` as
// the behaviour's windowPosition() says.
RECT windowFrame(HMONITOR monitor, DWORD style, DWORD exStyle, UINT dpi);

} // namespace vorlant::win32
