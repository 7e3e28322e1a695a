#pragma once
// The header's logo, drawn when the picture control asks (WM_DRAWITEM): the
// program's icon beside the name, as the Linux window's logo shows them.
#include <windows.h>

namespace vorlant::win32 {

void drawLogo(const DRAWITEMSTRUCT& item, UINT dpi);

} // namespace vorlant::win32
