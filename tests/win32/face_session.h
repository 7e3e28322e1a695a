#pragma once
// The Win32 window in the test's own process, its dialogs answered from the
// scripted platform every face's tests share, driven through its controls as a user drives them
// (clicks, list choices, typing, the tabs, a dropped file), so that what is tested is the face's
// wiring as well as the behaviour under it.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "../behaviour/scripted_platform.h"
#include "convert/utf8_path.h"
#include "win32/face.h"
#include "win32/main_window.h"
#include "win32/wide.h"

namespace vorlant::test {

class FaceSession {
  public:
    TempDir dir;
    ScriptedPlatform script; // the behaviour's own tests' script, as the Qt window's tests use it
    win32::MainWindow window{::GetModuleHandleW(nullptr), &script};

    FaceSession() {
        window.create(SW_SHOWNOACTIVATE);
        pump();
    }
    ~FaceSession() {
        ::DestroyWindow(window.handle());
        pump();
    }

    const WindowBehaviour& behaviour() { return window.face().behaviour(); }
    const ControlState& state(std::string_view name) { return behaviour().control(name); }
    HWND control(std::string_view name) { return window.widgets()[controlIndex(name)].hwnd; }
    HWND item(std::string_view group, std::size_t k) {
        return window.widgets()[controlIndex(group)].items.at(k);
    }
    std::string text(HWND hwnd) const {
        std::wstring t(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
        t.resize(static_cast<std::size_t>(::GetWindowTextW(hwnd, t.data(), int(t.size()))));
        return win32::narrow(t);
    }
    std::string text(std::string_view name) { return text(control(name)); }
    // Paths as the window takes them: UTF-8.
    std::string path(const std::string& name) const {
        return vxcf::utf8Text(dir.path / vxcf::pathFromUtf8(name));
    }
    std::string copy(const std::filesystem::path& from, const std::string& as) {
        std::filesystem::copy_file(from, vxcf::pathFromUtf8(path(as)),
                                   std::filesystem::copy_options::overwrite_existing);
        return path(as);
    }

    // The user's actions.
    void click(HWND button) {
        ::SendMessageW(button, BM_CLICK, 0, 0);
        pump();
    }
    void click(std::string_view name) { click(control(name)); }
    void load(const std::string& file) {
        script.openAnswers.push_back(file);
        click("buSpecSource");
    }
    void chooseDest(const std::string& name = "out.txt") {
        script.saveAnswers.push_back(path(name));
        click("buDest");
    }
    // Picks `text` from the list, or types it when it is none of its items.
    void chooseFormat(const std::string& text) {
        HWND list = control("DataFormat");
        const std::wstring wide = win32::widen(text);
        const auto found =
            ::SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(wide.c_str()));
        if (found != CB_ERR) {
            ::SendMessageW(list, CB_SETCURSEL, WPARAM(found), 0);
            notifyParent(list, CBN_SELCHANGE);
        } else {
            ::SetWindowTextW(list, wide.c_str());
            notifyParent(list, CBN_EDITCHANGE);
        }
        pump();
    }
    void showPage(int page) {
        HWND tabs = control("PageControl2");
        ::SendMessageW(tabs, TCM_SETCURSEL, WPARAM(page), 0);
        NMHDR header{tabs, 0, TCN_SELCHANGE};
        ::SendMessageW(::GetParent(tabs), WM_NOTIFY, 0, LPARAM(&header));
        pump();
    }
    // Files dropped from Explorer: the DROPFILES block with their names.
    void drop(const std::vector<std::string>& files) {
        std::wstring names;
        for (const std::string& file : files)
            names += win32::widen(file) + L'\0';
        const std::size_t bytes = sizeof(DROPFILES) + (names.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = ::GlobalAlloc(GHND, bytes);
        auto* block = static_cast<DROPFILES*>(::GlobalLock(memory));
        block->pFiles = sizeof(DROPFILES);
        block->fWide = TRUE;
        std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(block + 1));
        ::GlobalUnlock(memory);
        ::SendMessageW(window.handle(), WM_DROPFILES, WPARAM(memory), 0);
        pump();
    }
    void convert() { click("buDoLoadCopySave"); }

    // Runs what the window has queued (painting among it), never blocking.
    static void pump() {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue; // the window's own end, not the test's
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }

  private:
    static void notifyParent(HWND control, WORD code) {
        ::SendMessageW(::GetParent(control), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), code),
                       LPARAM(control));
    }
};

} // namespace vorlant::test
