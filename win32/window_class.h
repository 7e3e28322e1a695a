#pragma once
// The program's own window classes: registered once, each window keeping
// one object of its class's state for its lifetime.
#include <windows.h>

namespace vorlant::win32 {

// Registers the class `name` once; `cursor` is one of the system's (IDC_ARROW, ...).
void registerWindowClass(const wchar_t* name, WNDPROC proc, const wchar_t* cursor, UINT style = 0);

// The T a window keeps: made on WM_NCCREATE, deleted on WM_NCDESTROY; null
// outside that time (the caller then passes the message on to DefWindowProcW).
template <class T> T* windowObject(HWND hwnd, UINT message) {
    if (message == WM_NCCREATE)
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new T));
    auto* object = reinterpret_cast<T*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCDESTROY && object) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete object;
        return nullptr;
    }
    return object;
}

} // namespace vorlant::win32
