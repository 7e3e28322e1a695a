// Works the running window from outside its process, as a user would, with
// the system's own dialogs: finds it by its caption and its controls by
// their objectName property, loads the XCF file through the open dialog,
// names the destination through the save dialog, chooses the format and
// presses CONVERT + SAVE, then closes the window.
//   window_user CAPTION SOURCE.xcf DESTINATION FORMAT
// Exit status 0 when every step was taken and the destination written (it
// appears whole: the window writes it aside and renames it).
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kFileNameBox = 0x47c; // cmb13: the file name box of the system's file dialogs

HWND waitFor(const auto& find, const char* what) {
    for (int i = 0; i < 600; ++i) {
        if (HWND found = find()) return found;
        ::Sleep(100);
    }
    std::fprintf(stderr, "no %s within 60 s\n", what);
    return nullptr;
}

struct Search {
    std::wstring name;
    HWND found = nullptr;
};

// A control of `window` by the name its objectName property carries.
HWND control(HWND window, const std::wstring& name) {
    Search search{name};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            const auto atom =
                static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(::GetPropW(child, L"objectName")));
            wchar_t text[256] = {};
            if (atom && ::GlobalGetAtomNameW(atom, text, 256) && s.name == text) {
                s.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring text(HWND hwnd) {
    wchar_t buffer[1024] = {};
    ::GetWindowTextW(hwnd, buffer, 1024);
    return buffer;
}

// Presses the button and answers the file dialog it opens with `path`.
bool answerDialog(HWND window, HWND button, const std::wstring& path) {
    ::PostMessageW(button, BM_CLICK, 0, 0);
    HWND dialog = waitFor(
        [&] {
            HWND popup = ::GetLastActivePopup(window);
            return popup != window && ::GetDlgItem(popup, kFileNameBox) ? popup : nullptr;
        },
        "file dialog");
    if (!dialog) return false;
    ::SetDlgItemTextW(dialog, kFileNameBox, path.c_str());
    ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return waitFor([&] { return ::IsWindow(dialog) ? nullptr : window; }, "dialog closing") !=
           nullptr;
}

bool waitForText(HWND hwnd, const std::wstring& wanted) {
    return waitFor([&] { return text(hwnd) == wanted ? hwnd : nullptr; }, "status text") != nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        std::fputs("usage: window_user CAPTION SOURCE.xcf DESTINATION FORMAT\n", stderr);
        return 2;
    }
    HWND window = waitFor([&] { return ::FindWindowW(nullptr, argv[1]); }, "window");
    if (!window) return 1;
    const auto ok = [](bool step, const char* what) {
        if (!step) std::fprintf(stderr, "step failed: %s\n", what);
        return step;
    };
    if (!ok(answerDialog(window, control(window, L"buSpecSource"), argv[2]), "load XCF") ||
        !ok(waitForText(control(window, L"Label65"), L"VALID"), "the file is VALID") ||
        !ok(answerDialog(window, control(window, L"buDest"), argv[3]), "dest CAL file"))
        return 1;
    HWND list = control(window, L"DataFormat");
    const auto item = ::SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(argv[4]));
    ::SendMessageW(list, CB_SETCURSEL, WPARAM(item), 0);
    ::SendMessageW(::GetParent(list), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), CBN_SELCHANGE),
                   LPARAM(list));
    if (!ok(waitForText(control(window, L"Label7"), argv[4]), "the format chosen")) return 1;
    ::PostMessageW(control(window, L"buDoLoadCopySave"), BM_CLICK, 0, 0);
    const bool written = ok(waitFor(
                                [&] {
                                    return ::GetFileAttributesW(argv[3]) != INVALID_FILE_ATTRIBUTES
                                               ? window
                                               : nullptr;
                                },
                                "destination file") != nullptr,
                            "CONVERT + SAVE");
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    return written ? 0 : 1;
}
