#include "win32/face.h"

#include <commdlg.h>

#include <filesystem>
#include <limits>

#include "behaviour/window_design.h"
#include "convert/utf8_path.h"
#include "win32/placement.h"
#include "win32/plot_view.h"
#include "win32/text_view.h"
#include "win32/wide.h"

namespace vorlant::win32 {
namespace detail {
namespace {

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
constexpr DWORD kPathCapacity = 32768; // characters: the longest path Windows takes

std::wstring windowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void setText(HWND hwnd, const std::wstring& text) {
    if (windowText(hwnd) != text) ::SetWindowTextW(hwnd, text.c_str());
}

// "\n" between lines inside, "\r\n" in an EDIT control.
std::wstring withCrLf(std::string_view text) {
    std::wstring out;
    for (wchar_t c : widen(text)) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

// The filter list of a file dialog: "name (*.ext)", then the pattern, each ended by a NUL.
std::wstring filterList(std::span<const FileFilter> filters) {
    std::wstring list;
    for (const FileFilter& f : filters) {
        list += widen(f.text());
        list += L'\0';
        list += widen(f.pattern);
        list += L'\0';
    }
    return list;
}

// The system's open or save dialog, the first filter chosen: the full path, or "" when cancelled.
std::string fileDialog(HWND owner, std::span<const FileFilter> filters,
                       std::string_view defaultSuffix, bool save) {
    const std::wstring list = filterList(filters);
    std::wstring suffix = widen(defaultSuffix);
    if (!suffix.empty() && suffix.front() == L'.') suffix.erase(0, 1);
    std::wstring name(kPathCapacity, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = list.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = kPathCapacity;
    ofn.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    // Saving asks nothing about an existing file: only the conversion replaces it.
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | (save ? 0 : OFN_FILEMUSTEXIST);
    if (!(save ? ::GetSaveFileNameW(&ofn) : ::GetOpenFileNameW(&ofn))) return {};
    return narrow(name.c_str());
}

void setShown(HWND hwnd, bool shown) {
    if ((::IsWindowVisible(hwnd) != FALSE) != shown) ::ShowWindow(hwnd, shown ? SW_SHOW : SW_HIDE);
}

// Enables a control and an option group's items as its state says, all of
// them disabled on a disabled page, so that they report themselves unavailable.
void enable(const Widget& w, const ControlState& s, bool pageEnabled) {
    const bool enabled = s.enabled && pageEnabled;
    ::EnableWindow(w.hwnd, enabled);
    for (std::size_t k = 0; k < w.items.size(); ++k)
        ::EnableWindow(w.items[k], enabled && k < s.itemEnabled.size() && s.itemEnabled[k]);
}

} // namespace
} // namespace detail

Face::Face(HWND window, Widgets& widgets) : window_(window), widgets_(widgets) {}

void Face::start() {
    shown_.assign(widgets_.size(), detail::kNever);
    dpi_ = ::GetDpiForWindow(window_);
    behaviour_ = std::make_unique<WindowBehaviour>(*this);
    stateChanged();
}

void Face::command(HWND control, UINT code) {
    if (showing_ || !behaviour_) return;
    const std::optional<Target> target = widgets_.find(control);
    if (!target) return;
    const ControlDesign& c = windowDesign()[target->index];
    // What the control shows now is the user's doing; after the event it
    // shows the behaviour's state again, whatever the handler made of it.
    shown_[target->index] = detail::kNever;
    const bool checked = ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    switch (c.kind) {
    case ControlKind::PushButton:
        if (code == BN_CLICKED) behaviour_->click(c.name);
        break;
    case ControlKind::ToggleButton:
    case ControlKind::CheckBox:
        if (code == BN_CLICKED) behaviour_->setChecked(c.name, checked);
        break;
    case ControlKind::OptionGroup:
        if (code == BN_CLICKED && checked) behaviour_->select(c.name, target->item);
        break;
    case ControlKind::FormatList:
        if (code == CBN_SELCHANGE) {
            const auto item = static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0));
            if (item >= 0) behaviour_->select(c.name, item);
        } else if (code == CBN_EDITCHANGE) {
            behaviour_->editText(c.name, narrow(detail::windowText(control)));
        }
        break;
    default:
        break;
    }
}

void Face::notify(NMHDR& header) {
    if (header.code == TTN_GETDISPINFOW) { // a path line's tooltip: the whole path
        auto& tip = reinterpret_cast<NMTTDISPINFOW&>(header);
        tipText_ = detail::windowText(reinterpret_cast<HWND>(header.idFrom));
        tip.lpszText = tipText_.data();
        return;
    }
    if (showing_ || !behaviour_ || header.code != TCN_SELCHANGE) return;
    const std::optional<Target> target = widgets_.find(header.hwndFrom);
    if (!target) return;
    shown_[target->index] = detail::kNever;
    const auto page = static_cast<int>(::SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0));
    behaviour_->select(windowDesign()[target->index].name, page);
}

// One .xcf file loads; several files, a folder or another kind of file do nothing.
void Face::drop(HDROP files) {
    std::wstring name(detail::kPathCapacity, L'\0');
    const UINT count = ::DragQueryFileW(files, 0xFFFFFFFF, nullptr, 0);
    const UINT length = ::DragQueryFileW(files, 0, name.data(), detail::kPathCapacity);
    ::DragFinish(files);
    if (count != 1) return;
    name.resize(length);
    const std::string path = narrow(name);
    if (behaviour_ && isXcfFile(path)) behaviour_->openSourceFile(path);
}

void Face::layout(UINT dpi) {
    dpi_ = dpi;
    widgets_.layout(dpi);
    // Shown anew at the new size, all but the text views, which keep what
    // the user typed into them: their font reaches them with the layout.
    shown_.resize(widgets_.size(), detail::kNever);
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (windowDesign()[i].kind != ControlKind::TextView) shown_[i] = detail::kNever;
    if (behaviour_) stateChanged();
}

std::string Face::openFileName(std::span<const FileFilter> filters) {
    return detail::fileDialog(window_, filters, {}, false);
}

std::string Face::saveFileName(std::span<const FileFilter> filters,
                               std::string_view defaultSuffix) {
    return detail::fileDialog(window_, filters, defaultSuffix, true);
}

void Face::showMessage(std::string_view text) {
    ::MessageBoxW(window_, widen(text).c_str(), widen(kApplicationTitle).c_str(), MB_OK);
}

ErrorChoice Face::reportError(std::string_view message) {
    const std::wstring text = widen(message);
    const std::wstring title = widen(kApplicationTitle);
    constexpr int kContinue = 100, kEnd = 101;
    const TASKDIALOG_BUTTON buttons[] = {{kContinue, L"&Continue"}, {kEnd, L"&End the program"}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = window_;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = text.c_str();
    config.pButtons = buttons;
    config.cButtons = 2;
    config.nDefaultButton = kContinue;
    int chosen = kContinue;
    // Looked up, not linked: common controls before version 6 have no task
    // dialog, and a program linked to it would not start there at all.
    using TaskDialogCall = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    const auto taskDialog = reinterpret_cast<TaskDialogCall>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"comctl32.dll"), "TaskDialogIndirect")));
    if (taskDialog && SUCCEEDED(taskDialog(&config, &chosen, nullptr, nullptr)))
        return chosen == kEnd ? ErrorChoice::EndProgram : ErrorChoice::Continue;
    // Without the task dialog: OK goes on, Cancel ends.
    const std::wstring asked = text + L"\r\n\r\nOK: continue.  Cancel: end the program.";
    return ::MessageBoxW(window_, asked.c_str(), title.c_str(), MB_OKCANCEL | MB_ICONERROR) ==
                   IDCANCEL
               ? ErrorChoice::EndProgram
               : ErrorChoice::Continue;
}

bool Face::openHelpPage(const std::string& path) {
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(window_, L"open", vxcf::pathFromUtf8(path).wstring().c_str(), nullptr,
                        nullptr, SW_SHOWNORMAL));
    return result > 32;
}

std::string Face::installedHelpPage() {
    std::wstring exe(detail::kPathCapacity, L'\0');
    exe.resize(::GetModuleFileNameW(nullptr, exe.data(), detail::kPathCapacity));
    std::filesystem::path page =
        std::filesystem::path(exe).parent_path() / vxcf::pathFromUtf8(kHelpPage);
    return vxcf::utf8Text(page.make_preferred());
}

void Face::endProgram(int exitCode) {
    ::PostQuitMessage(exitCode);
}

void Face::stateChanged() {
    if (!behaviour_) return;
    showing_ = true;
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (behaviour_->state().controls[i].revision != shown_[i]) show(i);
    const PlotData& plot = behaviour_->state().plot;
    if (plot.revision != plotShown_) {
        setPlotData(widgets_[controlIndex("responsePlot")].hwnd, plot);
        plotShown_ = plot.revision;
    }
    showing_ = false;
}

void Face::show(std::size_t index) {
    const ControlDesign& c = windowDesign()[index];
    const ControlState& s = behaviour_->state().controls[index];
    Widget& w = widgets_[index];
    shown_[index] = s.revision;
    const std::wstring text = widen(s.text);
    const std::vector<ControlState>& states = behaviour_->state().controls;
    const std::optional<std::size_t> onPage = pageOf(index);
    switch (c.kind) {
    case ControlKind::Window:
        detail::setText(w.hwnd, text);
        return;
    case ControlKind::Page:
        ::EnableWindow(w.hwnd, s.enabled);
        for (std::size_t i = index + 1; i < widgets_.size(); ++i)
            if (pageOf(i) == index) detail::enable(widgets_[i], states[i], s.enabled);
        return;
    case ControlKind::PageControl: {
        ::EnableWindow(w.hwnd, s.enabled);
        ::SendMessageW(w.hwnd, TCM_SETCURSEL, static_cast<WPARAM>(s.selected), 0);
        int page = 0;
        for (std::size_t i = 0; i < widgets_.size(); ++i)
            if (windowDesign()[i].kind == ControlKind::Page)
                detail::setShown(widgets_[i].hwnd, page++ == s.selected);
        return;
    }
    case ControlKind::OptionGroup:
        detail::setText(w.hwnd, text);
        for (std::size_t k = 0; k < w.items.size(); ++k) {
            ::SendMessageW(w.items[k], BM_SETCHECK,
                           static_cast<int>(k) == s.selected ? BST_CHECKED : BST_UNCHECKED, 0);
            detail::setShown(w.items[k], s.visible);
        }
        break;
    case ControlKind::FormatList:
        if (::SendMessageW(w.hwnd, CB_GETCURSEL, 0, 0) != s.selected)
            ::SendMessageW(w.hwnd, CB_SETCURSEL, static_cast<WPARAM>(s.selected), 0);
        detail::setText(w.hwnd, text);
        break;
    case ControlKind::CheckBox:
    case ControlKind::ToggleButton:
        ::SendMessageW(w.hwnd, BM_SETCHECK, s.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        detail::setText(w.hwnd, text);
        break;
    case ControlKind::TextView:
        // What the user types into meDest stays in the view and is not handed
        // to the behaviour: CONVERT + SAVE writes the conversion and fills the
        // view with it anew, as the Qt window does.
        setTextViewText(w.hwnd, s.text);
        break;
    case ControlKind::Warnings:
        detail::setText(w.hwnd, detail::withCrLf(s.text));
        placePlot();
        break;
    case ControlKind::Plot:
    case ControlKind::Picture:
    case ControlKind::Panel:
        break;
    default:
        detail::setText(w.hwnd, text);
        break;
    }
    detail::enable(w, s, !onPage || states[*onPage].enabled);
    detail::setShown(w.hwnd, s.visible);
}

// The plot leaves room for the list of warnings while that is shown.
void Face::placePlot() {
    const Widget& plot = widgets_[controlIndex("responsePlot")];
    const std::size_t warnings = controlIndex("laWarnings");
    RECT bounds = plot.bounds;
    if (behaviour_->state().controls[warnings].visible)
        bounds.bottom = widgets_[warnings].bounds.top - 2;
    ::SetWindowPos(plot.hwnd, nullptr, scaled(bounds.left, dpi_), scaled(bounds.top, dpi_),
                   scaled(bounds.right - bounds.left, dpi_),
                   scaled(bounds.bottom - bounds.top, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace vorlant::win32
