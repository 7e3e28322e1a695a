// vorlantxcf.exe: the window on Windows. An .xcf file named on the command
// line (as "Open with" passes it) is loaded as if chosen with "&load XCF".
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

    int exitCode = 1;
    {
        vorlant::win32::MainWindow window(instance);
        if (window.create(showCommand)) {
            window.openCommandLine(::GetCommandLineW());
            exitCode = window.run();
        }
    }
    if (SUCCEEDED(com)) ::CoUninitialize();
    return exitCode;
}
