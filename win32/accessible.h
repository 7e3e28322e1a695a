#pragma once
// What a screen reader or an automation tool learns of a control through
// MSAA (WM_GETOBJECT, AccessibleObjectFromWindow) where the system's own
// answer falls short: the system's accessible object of the control, with
// the role, the name and the description the window's design gives it and,
// for a text, its text as the value and whether it is read only. The name
// is answered by the control itself, so it reaches every client (a name set
// from outside through IAccPropServices does not on every system).
#include <windows.h>

#include <string>
#include <vector>

namespace vorlant::win32 {

struct AccessibleFacts {
    LONG role = 0;            // ROLE_SYSTEM_...; 0: the system's
    std::wstring name;        // empty: the system's
    std::wstring description; // empty: the system's
    bool textValue = false;   // the value is the window's text (WM_GETTEXT)
    bool checkable = false;   // a button whose check mark (BM_GETCHECK) is its checked state
    // A tab control: its tabs are its children (page tabs, the current one
    // selected, pressed by their default action), each unavailable while
    // its page's window here is disabled.
    std::vector<HWND> pages;
};

// Makes `control` answer WM_GETOBJECT for its client area with `facts`
// (a subclass of the control, removed with it).
void answerAccessibleObject(HWND control, AccessibleFacts facts);

} // namespace vorlant::win32
