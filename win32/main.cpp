// vorlantxcf.exe: the window on Windows.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "win32/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // The system's file dialogs and drag and drop need a single-threaded apartment.
    const HRESULT com =
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);

    vorlant::win32::MainWindow window(instance);
    int exitCode = 1;
    if (window.create(showCommand)) exitCode = window.run();
    if (SUCCEEDED(com)) ::CoUninitialize();
    return exitCode;
}
