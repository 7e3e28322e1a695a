// The Win32 window as screen readers and automation tools see it, in
// process under wine: the accessible objects of its controls (MSAA, through
// AccessibleObjectFromWindow) with the role, name, description and state the
// design gives them; the own text views answering the edit control's
// messages; and the rows of the identification pages lined up.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <map>

#include "face_session.h"
#include "win32/widgets.h"
#include "xcf/identification.h"

namespace vorlant::test {
namespace {

const std::filesystem::path kSamples = VXCF_SAMPLES;

// COM on the test's thread, as every MSAA client (and the program's main) starts it.
struct ComApartment {
    ComApartment() { ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComApartment() { ::CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

// The accessible object of a window's client area, released on destruction.
class Accessible {
  public:
    explicit Accessible(HWND hwnd) {
        const HRESULT found =
            ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&object_));
        EXPECT_EQ(found, S_OK);
    }
    ~Accessible() {
        if (object_) object_->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    bool valid() const { return object_ != nullptr; }
    // Of the object itself, or of its child `child` (1 on).
    std::string name(long child = CHILDID_SELF) const {
        return text(&IAccessible::get_accName, child);
    }
    std::string description() const { return text(&IAccessible::get_accDescription); }
    std::string value() const { return text(&IAccessible::get_accValue); }
    LONG role(long child = CHILDID_SELF) const { return number(&IAccessible::get_accRole, child); }
    LONG state(long child = CHILDID_SELF) const {
        return number(&IAccessible::get_accState, child);
    }
    long children() const {
        long count = -1;
        if (object_) object_->get_accChildCount(&count);
        return count;
    }
    HRESULT press(long child) const { return object_->accDoDefaultAction(id(child)); }

  private:
    static VARIANT id(long child) {
        VARIANT v;
        v.vt = VT_I4;
        v.lVal = child;
        return v;
    }
    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                     long child = CHILDID_SELF) const {
        BSTR out = nullptr;
        if (!object_ || FAILED((object_->*get)(id(child), &out)) || !out) return {};
        std::string result = win32::narrow(std::wstring(out, ::SysStringLen(out)));
        ::SysFreeString(out);
        return result;
    }
    LONG number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*),
                long child) const {
        VARIANT out;
        ::VariantInit(&out);
        if (!object_ || FAILED((object_->*get)(id(child), &out)) || out.vt != VT_I4) return -1;
        return out.lVal;
    }

    IAccessible* object_ = nullptr;
};

LRESULT send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(hwnd, message, wParam, lParam);
}

std::wstring windowText(HWND hwnd) {
    std::wstring t(static_cast<std::size_t>(send(hwnd, WM_GETTEXTLENGTH)) + 1, L'\0');
    t.resize(static_cast<std::size_t>(
        send(hwnd, WM_GETTEXT, t.size(), reinterpret_cast<LPARAM>(t.data()))));
    return t;
}

using Span = std::pair<DWORD, DWORD>; // a selection's start and end

Span selection(HWND view) {
    DWORD start = 99, end = 99;
    const LRESULT both =
        send(view, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(LOWORD(both), start);
    EXPECT_EQ(HIWORD(both), end);
    return {start, end};
}

std::wstring line(HWND view, int row) {
    std::wstring buffer(300, L'\0');
    *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(buffer.size());
    buffer.resize(static_cast<std::size_t>(
        send(view, EM_GETLINE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer.data()))));
    return buffer;
}

// Every line of the loaded file through the messages a screen reader reads
// it by, each at the offset the whole text has it.
TEST(Accessibility, TextViewsAnswerTheEditMessages) {
    FaceSession s;
    s.load(s.copy(kSamples / "example.xcf", "example.xcf"));
    HWND source = s.control("meSource");
    const std::wstring text = windowText(source);
    ASSERT_GT(text.size(), 1000u);
    EXPECT_EQ(static_cast<std::size_t>(send(source, WM_GETTEXTLENGTH)), text.size());

    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos;
         at = text.find(L"\r\n", at + 2))
        starts.push_back(at + 2);
    ASSERT_EQ(send(source, EM_GETLINECOUNT), static_cast<LRESULT>(starts.size()));
    for (std::size_t row = 0; row < starts.size(); ++row) {
        const std::size_t end = row + 1 < starts.size() ? starts[row + 1] - 2 : text.size();
        const auto start = static_cast<LRESULT>(starts[row]);
        ASSERT_EQ(send(source, EM_LINEINDEX, row), start) << row;
        EXPECT_EQ(send(source, EM_LINEFROMCHAR, static_cast<WPARAM>(start)),
                  static_cast<LRESULT>(row));
        EXPECT_EQ(send(source, EM_LINELENGTH, static_cast<WPARAM>(start)),
                  static_cast<LRESULT>(end - starts[row]));
        EXPECT_EQ(line(source, static_cast<int>(row)), text.substr(starts[row], end - starts[row]));
    }
    EXPECT_EQ(send(source, EM_LINEINDEX, starts.size()), -1);

    // A selection set is the one read back; the read-only view takes no replacement.
    send(source, EM_SETSEL, 5, 12);
    EXPECT_EQ(selection(source), (Span{5, 12}));
    send(source, EM_SETSEL, 0, static_cast<LPARAM>(-1));
    EXPECT_EQ(selection(source), (Span{0, DWORD(text.size())}));
    send(source, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"x"));
    EXPECT_EQ(windowText(source), text);
    send(source, EM_SETSEL, static_cast<WPARAM>(-1), 0); // none: the caret stays at the end
    EXPECT_EQ(selection(source), (Span{DWORD(text.size()), DWORD(text.size())}));

    // The read-only view has a caret the arrow keys move: line by line.
    ::SetFocus(source);
    send(source, EM_SETSEL, 0, 0);
    send(source, WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(selection(source), (Span{DWORD(starts[1]), DWORD(starts[1])}));
    send(source, WM_KEYDOWN, VK_END);
    EXPECT_EQ(selection(source).first, DWORD(starts[2] - 2));

    // The editable view replaces its selection, over a line end.
    HWND dest = s.control("meDest");
    ::SetWindowTextW(dest, L"abc\r\ndef");
    send(dest, EM_SETSEL, 1, 6);
    send(dest, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"X"));
    EXPECT_EQ(windowText(dest), L"aXef");
    EXPECT_EQ(selection(dest), (Span{2, 2}));
    send(dest, EM_SETSEL, 4, 4);
    send(dest, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\ngh"));
    EXPECT_EQ(windowText(dest), L"aXef\r\ngh");
    EXPECT_EQ(send(dest, EM_GETLINECOUNT), 2);

    for (HWND view : {source, dest}) {
        const LONG style = ::GetWindowLongW(view, GWL_STYLE);
        EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
    }
}

// Every control of the design as MSAA gives it: the design's name (the
// labels and path lines: their text) and description, the text views as
// texts with their text as the value, the radio items with their group.
TEST(Accessibility, EveryControlCarriesTheDesignsNameAndDescription) {
    ComApartment com;
    FaceSession s;
    s.load(s.copy(kSamples / "example.xcf", "example.xcf"));
    const std::map<ControlKind, LONG> roles = {{ControlKind::Picture, ROLE_SYSTEM_GRAPHIC},
                                               {ControlKind::Label, ROLE_SYSTEM_STATICTEXT},
                                               {ControlKind::PathLine, ROLE_SYSTEM_STATICTEXT},
                                               {ControlKind::PageControl, ROLE_SYSTEM_PAGETABLIST},
                                               {ControlKind::Page, ROLE_SYSTEM_PROPERTYPAGE},
                                               {ControlKind::GroupBox, ROLE_SYSTEM_GROUPING},
                                               {ControlKind::OptionGroup, ROLE_SYSTEM_GROUPING},
                                               {ControlKind::Panel, ROLE_SYSTEM_GROUPING},
                                               {ControlKind::PushButton, ROLE_SYSTEM_PUSHBUTTON},
                                               {ControlKind::ToggleButton, ROLE_SYSTEM_CHECKBUTTON},
                                               {ControlKind::CheckBox, ROLE_SYSTEM_CHECKBUTTON},
                                               {ControlKind::FormatList, ROLE_SYSTEM_COMBOBOX},
                                               {ControlKind::TextView, ROLE_SYSTEM_TEXT},
                                               {ControlKind::Plot, ROLE_SYSTEM_CHART},
                                               {ControlKind::Warnings, ROLE_SYSTEM_TEXT}};
    const std::vector<ControlDesign>& design = windowDesign();
    for (std::size_t i = 1; i < design.size(); ++i) {
        const ControlDesign& c = design[i];
        SCOPED_TRACE(c.name.empty() ? c.caption : c.name);
        const win32::Widget& w = s.window.widgets()[i];
        Accessible object(w.hwnd);
        ASSERT_TRUE(object.valid());
        EXPECT_EQ(object.role(), roles.at(c.kind));
        const std::string name = accessibleName(c);
        if (!name.empty()) {
            EXPECT_EQ(object.name(), name);
        }
        if (!c.description.empty()) {
            EXPECT_EQ(object.description(), c.description);
        }
        for (std::size_t k = 0; k < w.items.size(); ++k) {
            Accessible item(w.items[k]);
            EXPECT_EQ(item.name(), c.items[k]);
            EXPECT_EQ(item.description(), itemDescription(c, k));
            EXPECT_EQ(item.role(), ROLE_SYSTEM_RADIOBUTTON);
            EXPECT_EQ((item.state() & STATE_SYSTEM_CHECKED) != 0,
                      static_cast<int>(k) == s.state(c.name).selected);
        }
    }
    EXPECT_EQ(Accessible(s.control("DataFormat")).name(), "Select Destination CALFileFormat");
    COMBOBOXINFO list{};
    list.cbSize = sizeof list;
    ASSERT_TRUE(::GetComboBoxInfo(s.control("DataFormat"), &list));
    EXPECT_EQ(Accessible(list.hwndItem).name(), "Select Destination CALFileFormat");
    EXPECT_EQ(Accessible(list.hwndItem).value(), s.text("DataFormat"));
    EXPECT_EQ(Accessible(s.control("responsePlot")).role(), ROLE_SYSTEM_CHART);
    for (const char* view : {"meSource", "meDest"}) {
        Accessible object(s.control(view));
        EXPECT_EQ(object.role(), ROLE_SYSTEM_TEXT) << view;
        EXPECT_EQ(object.value(), win32::narrow(windowText(s.control(view)))) << view;
        EXPECT_EQ((object.state() & STATE_SYSTEM_READONLY) != 0,
                  design[controlIndex(view)].readOnly)
            << view;
    }
    EXPECT_EQ(Accessible(s.control("meSource")).name(), "INFILE");
    EXPECT_EQ(Accessible(s.control("meDest")).name(), "OUTFILE");
}

// The page control's tabs are page tabs: the shown one selected, a disabled
// page's unavailable and not pressed; pressing one shows its page.
TEST(Accessibility, ThePageTabsAreTabs) {
    ComApartment com;
    FaceSession s;
    Accessible tabs(s.control("PageControl2"));
    EXPECT_EQ(tabs.role(), ROLE_SYSTEM_PAGETABLIST);
    std::vector<std::string> pages;
    for (const ControlDesign& c : windowDesign())
        if (c.kind == ControlKind::Page) pages.push_back(c.caption);
    ASSERT_EQ(tabs.children(), static_cast<long>(pages.size()));
    const auto selected = [&tabs, &pages] {
        std::vector<long> on;
        for (long t = 1; t <= static_cast<long>(pages.size()); ++t)
            if (tabs.state(t) & STATE_SYSTEM_SELECTED) on.push_back(t);
        return on;
    };
    for (long t = 1; t <= static_cast<long>(pages.size()); ++t) {
        EXPECT_EQ(tabs.name(t), pages[std::size_t(t - 1)]);
        EXPECT_EQ(tabs.role(t), ROLE_SYSTEM_PAGETAB);
        EXPECT_EQ((tabs.state(t) & STATE_SYSTEM_UNAVAILABLE) != 0,
                  pages[std::size_t(t - 1)] == "CalCorrection");
    }
    EXPECT_EQ(selected(), std::vector<long>{1});
    EXPECT_TRUE(FAILED(tabs.press(2))); // CalCorrection, disabled
    EXPECT_EQ(selected(), std::vector<long>{1});
    EXPECT_EQ(tabs.press(3), S_OK); // FILEview
    FaceSession::pump();
    EXPECT_EQ(selected(), std::vector<long>{3});
    EXPECT_EQ(s.state("PageControl2").selected, 2);
    EXPECT_TRUE(::IsWindowVisible(s.control("FILEview")));
}

// The phantom-power group and its items are unavailable while their page is
// disabled, and available with it.
TEST(Accessibility, ADisabledPagesControlsReportThemselvesUnavailable) {
    ComApartment com;
    FaceSession s;
    const auto unavailable = [&s](HWND hwnd) {
        return (Accessible(hwnd).state() & STATE_SYSTEM_UNAVAILABLE) != 0;
    };
    const ControlDesign& phantom = windowDesign()[controlIndex("PhantomPowerCorr")];
    ASSERT_FALSE(s.state("CalCorrection").enabled);
    EXPECT_TRUE(unavailable(s.control("PhantomPowerCorr")));
    for (std::size_t k = 0; k < phantom.items.size(); ++k)
        EXPECT_TRUE(unavailable(s.item("PhantomPowerCorr", k))) << k;

    s.load(s.copy(kSamples / "example.xcf", "example.xcf"));
    s.chooseDest();
    ASSERT_TRUE(s.state("CalCorrection").enabled);
    EXPECT_FALSE(unavailable(s.control("PhantomPowerCorr")));
    const ControlState& state = s.state("PhantomPowerCorr");
    for (std::size_t k = 0; k < phantom.items.size(); ++k)
        EXPECT_EQ(unavailable(s.item("PhantomPowerCorr", k)), !state.itemEnabled[k]) << k;
}

// Each identification value on one row with its caption and its unit: the
// same top and bottom in the window, at every dpi the window lays out for.
TEST(Layout, IdentificationRowsLineUp) {
    FaceSession s;
    const auto place = [&s](std::size_t control) {
        RECT r;
        ::GetWindowRect(s.window.widgets()[control].hwnd, &r);
        ::MapWindowPoints(nullptr, s.window.handle(), reinterpret_cast<POINT*>(&r), 2);
        return std::pair{r.top, r.bottom};
    };
    for (UINT dpi : {96u, 120u, 144u, 192u}) {
        s.window.widgets().layout(dpi);
        for (const vxcf::IdentificationField& field : vxcf::identificationFields()) {
            SCOPED_TRACE(std::string(field.name) + " at " + std::to_string(dpi) + " dpi");
            const std::size_t value = controlIndex(field.name);
            const ControlDesign& caption = windowDesign()[value - 1];
            ASSERT_EQ(caption.caption, field.caption);
            EXPECT_EQ(place(value - 1), place(value));
            if (*field.unit == '\0') continue;
            ASSERT_EQ(windowDesign()[value + 1].caption, field.unit);
            EXPECT_EQ(place(value + 1), place(value));
        }
    }
}

} // namespace
} // namespace vorlant::test
