#pragma once
// The window's controls as Win32 windows, one per entry of windowDesign(),
// created in the design's order (which is the tab order), and laid out and
// given their fonts for a dpi. Every control carries its objectName where
// tools outside the process read it, the window property "objectName" (a
// global atom of the name), and answers screen readers with the name and
// description of the design (win32/accessible.h).
#include <windows.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vorlant::win32 {

inline constexpr wchar_t kObjectNameProperty[] = L"objectName";

struct Widget {
    HWND hwnd = nullptr;      // the control; an option group's frame
    std::vector<HWND> items;  // an option group's radio buttons, in item order
    HWND container = nullptr; // the window, page or panel the control is created in
    RECT bounds{};            // in the container's client area, pixels at 96 dpi
    COLORREF text = RGB(0, 0, 0);
    HBRUSH background = nullptr; // a panel's colour; null: the system's face colour
};

// A control window found again: its design index, and the item of an option group (else -1).
struct Target {
    std::size_t index = 0;
    int item = -1;
};

class Widgets {
  public:
    Widgets() = default;
    Widgets(const Widgets&) = delete;
    Widgets& operator=(const Widgets&) = delete;
    ~Widgets();

    // Creates the controls inside `window`, hidden pages but the first.
    void create(HWND window);
    // Places every control and sets its font for `dpi`.
    void layout(UINT dpi);

    Widget& operator[](std::size_t index) { return widgets_[index]; }
    std::size_t size() const { return widgets_.size(); }
    std::optional<Target> find(HWND hwnd) const;

    // The text colour and background a container paints `control` with.
    HBRUSH colours(HWND control, HDC dc) const;

  private:
    HFONT font(std::size_t index, UINT dpi);
    void addPathTip(HWND window, HWND line);
    void describePages(HWND tabs);

    std::vector<Widget> widgets_;
    std::map<HWND, Target> targets_;
    std::map<std::tuple<std::wstring, int, bool, bool>, HFONT> fonts_;
    std::vector<HBRUSH> brushes_;
    HWND tips_ = nullptr; // the path lines' tooltips
};

} // namespace vorlant::win32
