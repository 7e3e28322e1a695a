#include "win32/window_class.h"

namespace vorlant::win32 {

void registerWindowClass(const wchar_t* name, WNDPROC proc, const wchar_t* cursor, UINT style) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.style = style;
    cls.lpfnWndProc = proc;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.hCursor = ::LoadCursorW(nullptr, cursor);
    cls.lpszClassName = name;
    ::RegisterClassExW(&cls); // fails harmlessly when the class is there already
}

} // namespace vorlant::win32
