// The Win32 window in process, under wine: what it shows is the behaviour's
// state, control by control, from the start through the three steps on the
// sample to the golden bytes, the errors, a dropped file, the presets and the
// option interlocks, and the plot page painted.
#include <gtest/gtest.h>

#include "face_session.h"
#include "win32/widgets.h"

namespace vorlant::test {
namespace {

const std::filesystem::path kFixtures = VXCF_FIXTURES;
const std::filesystem::path kSamples = VXCF_SAMPLES;

std::string objectName(HWND hwnd) {
    const auto atom = static_cast<ATOM>(
        reinterpret_cast<ULONG_PTR>(::GetPropW(hwnd, win32::kObjectNameProperty)));
    wchar_t name[256] = {};
    ::GlobalGetAtomNameW(atom, name, 256);
    return win32::narrow(name);
}

bool checked(HWND button) {
    return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Every control shows its state: caption or text, enabled, visible, the
// check mark, the selected item and which items are open.
void expectShowsState(FaceSession& s) {
    const std::vector<ControlDesign>& design = windowDesign();
    for (std::size_t i = 1; i < design.size(); ++i) {
        const ControlDesign& c = design[i];
        const ControlState& state = s.script->behaviour().state().controls[i];
        HWND hwnd = s.window.widgets()[i].hwnd;
        // A control on a disabled page is disabled with it.
        const std::optional<std::size_t> page = pageOf(i);
        const bool enabled =
            state.enabled && (!page || s.script->behaviour().state().controls[*page].enabled);
        SCOPED_TRACE(c.name.empty() ? c.caption : c.name);
        switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::PathLine:
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
            EXPECT_EQ(s.text(hwnd), state.text);
            break;
        case ControlKind::CheckBox:
        case ControlKind::ToggleButton:
            EXPECT_EQ(checked(hwnd), state.checked);
            break;
        case ControlKind::FormatList:
            EXPECT_EQ(s.text(hwnd), state.text);
            break;
        case ControlKind::OptionGroup:
            for (std::size_t k = 0; k < c.items.size(); ++k) {
                EXPECT_EQ(checked(s.item(c.name, k)), int(k) == state.selected) << k;
                EXPECT_EQ(::IsWindowEnabled(s.item(c.name, k)) != FALSE,
                          enabled && state.itemEnabled[k])
                    << k;
            }
            break;
        case ControlKind::PageControl:
            EXPECT_EQ(::SendMessageW(hwnd, TCM_GETCURSEL, 0, 0), state.selected);
            break;
        default:
            break;
        }
        if (c.kind != ControlKind::Page && c.kind != ControlKind::Picture &&
            c.kind != ControlKind::Panel) {
            EXPECT_EQ(::IsWindowEnabled(hwnd) != FALSE, enabled);
            EXPECT_EQ((::GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0, state.visible);
        }
    }
}

TEST(Face, StartState) {
    FaceSession s;
    EXPECT_EQ(s.text(s.window.handle()), "VorlantXCF, V 0.98");
    RECT client;
    ::GetClientRect(s.window.handle(), &client);
    EXPECT_EQ(client.right, 560 * LONG(::GetDpiForWindow(s.window.handle())) / 96);
    EXPECT_EQ(client.bottom, 691 * LONG(::GetDpiForWindow(s.window.handle())) / 96);
    // Each control carries its name for tools outside the process.
    for (std::size_t i = 1; i < windowDesign().size(); ++i)
        if (!windowDesign()[i].name.empty())
            EXPECT_EQ(objectName(s.window.widgets()[i].hwnd), windowDesign()[i].name);
    EXPECT_EQ(s.text("Label65"), "PRECHECK");
    EXPECT_EQ(s.text("DataFormat"), "default/custom");
    EXPECT_EQ(::SendMessageW(s.control("PageControl2"), TCM_GETITEMCOUNT, 0, 0), 6);
    EXPECT_TRUE(::IsWindowEnabled(s.control("buSpecSource")));
    EXPECT_FALSE(::IsWindowEnabled(s.control("buDest")));
    EXPECT_FALSE(::IsWindowEnabled(s.control("CalCorrection")));
    EXPECT_TRUE(::IsWindowVisible(s.control("CalFileFormat")));
    EXPECT_FALSE(::IsWindowVisible(s.control("FILEview")));
    expectShowsState(s);
}

TEST(Face, ThreeStepsOnTheSampleWriteTheGoldenFile) {
    FaceSession s;
    s.load(s.copy(kSamples / "example.xcf", "example.xcf"));
    EXPECT_EQ(s.text("Label65"), "VALID");
    expectShowsState(s);
    s.chooseDest("arta.txt");
    EXPECT_TRUE(::IsWindowEnabled(s.control("buDoLoadCopySave")));
    s.chooseFormat("Arta");
    s.convert();
    EXPECT_TRUE(s.script->errors.empty()) << s.script->errors.front();
    EXPECT_EQ(readFile(s.path("arta.txt")), readFile(kSamples / "example-arta.txt"));
    EXPECT_EQ(s.text("Label7"), "Arta");
    EXPECT_TRUE(::IsWindowVisible(s.control("FILEview")));
    expectShowsState(s);
}

// Alt+L, Alt+D and Alt+E reach their buttons through the dialog manager, as
// the message loop hands it every key; the text views are out of Tab.
TEST(Face, AccessKeysAndTabStops) {
    FaceSession s;
    const auto press = [&](wchar_t key) {
        MSG msg{s.control("buSpecSource"), WM_SYSCHAR, WPARAM(key), LPARAM(1) << 29};
        EXPECT_TRUE(::IsDialogMessageW(s.window.handle(), &msg));
        FaceSession::pump();
    };
    s.script->openAnswers.push_back(s.copy(kFixtures / "worked.xcf", "a.xcf"));
    press(L'l');
    EXPECT_EQ(s.text("Label65"), "VALID");
    s.script->saveAnswers.push_back(s.path("out.txt"));
    press(L'd');
    EXPECT_TRUE(s.script->behaviour().state().boSpecdDest);
    press(L'e');
    EXPECT_EQ(s.script->endRequests, std::vector<int>{kNormalExitCode});
    for (const char* view : {"meSource", "meDest"})
        EXPECT_EQ(::GetWindowLongW(s.control(view), GWL_STYLE) & WS_TABSTOP, 0) << view;
    EXPECT_NE(::GetWindowLongW(s.control("buSpecSource"), GWL_STYLE) & WS_TABSTOP, 0);
}

// What a text view shows, lines ended by CR LF.
std::wstring viewText(HWND view) {
    std::wstring t(static_cast<std::size_t>(::GetWindowTextLengthW(view)) + 1, L'\0');
    t.resize(static_cast<std::size_t>(::GetWindowTextW(view, t.data(), int(t.size()))));
    return t;
}

void setClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(::GlobalLock(memory)));
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
}

// A key (with Ctrl held or not), a typed character, or a paste (WM_PASTE,
// or Ctrl+V) of `pasted`, sent to a view.
struct Step {
    UINT message;
    WPARAM key = 0;
    bool ctrl = false;
    std::wstring pasted = {};
};
Step type(wchar_t c) {
    return {WM_CHAR, c};
}
Step press(WPARAM key) {
    return {WM_KEYDOWN, key};
}
Step ctrl(WPARAM key, std::wstring pasted = {}) {
    return {WM_KEYDOWN, key, true, std::move(pasted)};
}
Step paste(std::wstring text) {
    return {WM_PASTE, 0, false, std::move(text)};
}

void holdControl(bool held) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = held ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

void send(HWND view, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (!step.pasted.empty()) setClipboard(view, step.pasted);
        holdControl(step.ctrl);
        ::SendMessageW(view, step.message, step.key, 0);
        holdControl(false);
    }
}

// The destination view edits as a text box does, a character at a time
// whatever its length in UTF-16, from the caret at the text's start.
TEST(Face, TheDestinationViewTakesTypingAndPastes) {
    struct Case {
        const char* what;
        std::wstring text;
        std::vector<Step> steps;
        std::wstring shows;
    };
    const wchar_t smiley[] = L"\U0001F600"; // beyond U+FFFF: two UTF-16 units
    const std::vector<Case> cases = {
        {"typed characters, the smiley typed in halves",
         L"ab\ncd",
         {type(L'x'), type(L'ß'), type(L'€'), type(smiley[0]), type(smiley[1])},
         L"xß€\U0001F600ab\r\ncd"},
        {"Return and Tab type nothing", L"ab\ncd", {type(L'\r'), type(L'\t')}, L"ab\r\ncd"},
        {"Backspace at a line's start joins it to the line above",
         L"ab\ncd",
         {press(VK_DOWN), type(L'\b')},
         L"abcd"},
        {"Delete at a line's end joins the next line",
         L"ab\ncd",
         {press(VK_END), press(VK_DELETE)},
         L"abcd"},
        {"Backspace and the arrow keys take a surrogate pair whole",
         L"a\U0001F600\U0001F600b",
         {press(VK_END), press(VK_LEFT), type(L'\b'), press(VK_LEFT), type(L'x')},
         L"ax\U0001F600b"},
        {"Ctrl+V pastes; its line breaks, of any kind, split the line",
         L"ab\ncd",
         {press(VK_RIGHT), ctrl('V', L"1\r\n2\n3\r4")},
         L"a1\r\n2\r\n3\r\n4b\r\ncd"},
        {"Ctrl+End and Ctrl+Home reach the ends of the text",
         L"ab\ncd",
         {ctrl(VK_END), type(L'x'), ctrl(VK_HOME), type(L'y')},
         L"yab\r\ncdx"},
    };
    FaceSession s;
    HWND dest = s.control("meDest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::SetWindowTextW(dest, c.text.c_str());
        send(dest, c.steps);
        EXPECT_EQ(viewText(dest), c.shows);
    }
    // A click puts the caret between the characters under it: just after
    // "ß€", measured in the view's font; the system caret shows there while
    // the view has the focus, and moves on by what is typed.
    ::SetWindowTextW(dest, L"ß€ab");
    const auto width = [&](const wchar_t* text) {
        SIZE size{};
        HDC dc = ::GetDC(dest);
        HGDIOBJ old = ::SelectObject(dc, HGDIOBJ(::SendMessageW(dest, WM_GETFONT, 0, 0)));
        ::GetTextExtentPoint32W(dc, text, int(wcslen(text)), &size);
        ::SelectObject(dc, old);
        ::ReleaseDC(dest, dc);
        return int(size.cx);
    };
    const auto caret = [] {
        GUITHREADINFO info{sizeof info};
        ::GetGUIThreadInfo(::GetCurrentThreadId(), &info);
        return std::pair{info.hwndCaret, int(info.rcCaret.left)};
    };
    ::SendMessageW(dest, WM_LBUTTONDOWN, 0, MAKELPARAM(width(L"ß€") + 2, 4));
    const auto [owner, x] = caret();
    EXPECT_EQ(owner, dest);
    send(dest, {type(L'x')});
    EXPECT_EQ(viewText(dest), L"ß€xab");
    EXPECT_EQ(caret().second - x, width(L"x"));
    ::SetFocus(s.control("buSpecSource"));
    EXPECT_EQ(caret().first, nullptr);
    ::SetFocus(s.control("meSource")); // read-only, with a caret to read it by
    EXPECT_EQ(caret().first, s.control("meSource"));
    // Through the dialog manager, as the window's message loop hands keys
    // over: a letter is typed, not taken for an access key (Alt+L's "l").
    MSG letter{dest, WM_CHAR, L'l', 0, 0, {}};
    EXPECT_TRUE(::IsDialogMessageW(s.window.handle(), &letter));
    EXPECT_EQ(viewText(dest), L"ß€xlab");
}

// The source view takes nothing; what is typed into the destination view
// is not what CONVERT + SAVE writes, and the view shows the conversion anew.
TEST(Face, EditsInTheViewsLeaveTheWrittenFile) {
    FaceSession s;
    s.load(s.copy(kSamples / "example.xcf", "example.xcf"));
    HWND source = s.control("meSource"), dest = s.control("meDest");
    const std::wstring loaded = viewText(source);
    send(source, {type(L'x'), press(VK_DELETE), paste(L"pasted")});
    EXPECT_EQ(viewText(source), loaded);

    s.chooseDest("arta.txt");
    s.chooseFormat("Arta");
    s.convert();
    const std::wstring converted = viewText(dest);
    send(dest, {press(VK_DOWN), type(L'\b'), type(L'ß'), paste(L"1\r\n2")});
    EXPECT_NE(viewText(dest), converted);
    s.convert();
    EXPECT_EQ(readFile(s.path("arta.txt")), readFile(kSamples / "example-arta.txt"));
    EXPECT_EQ(viewText(dest), converted);
    send(dest, {type(L'x')}); // the caret is back at the start
    EXPECT_EQ(viewText(dest), L"x" + converted);
}

TEST(Face, ChecksumMismatchShowsTheMessageThenEndsTheProgram) {
    FaceSession s;
    s.load(s.copy(kFixtures / "mismatch.xcf", "m.xcf"));
    ASSERT_EQ(s.script->messages.size(), 1u);
    EXPECT_EQ(s.script->messages[0].rfind("CHECKSUM ERROR", 0), 0u);
    EXPECT_EQ(s.script->endRequests, std::vector<int>{kErrorExitCode});
    expectShowsState(s);
}

TEST(Face, BadRowReportsWritesNothingAndTheWindowStaysUsable) {
    FaceSession s;
    s.load(s.copy(kFixtures / "worked.xcf", "source.xcf"));
    s.chooseDest();
    s.copy(kFixtures / "bad_row.xcf", "source.xcf");
    s.convert();
    EXPECT_EQ(s.script->errors, std::vector<std::string>{"\"abc\" is an invalid float"});
    EXPECT_TRUE(s.script->endRequests.empty());
    EXPECT_FALSE(std::filesystem::exists(s.path("out.txt")));
    EXPECT_TRUE(::IsWindowEnabled(s.control("buDoLoadCopySave")));
    expectShowsState(s);
}

TEST(Face, ADroppedFileLoads) {
    FaceSession s;
    // A name beyond ASCII: UTF-8 inside, UTF-16 at the system.
    const std::string file = s.copy(kFixtures / "worked.xcf", "Mikrofon \xc3\x9f\xe2\x82\xac.XCF");
    s.drop({s.copy(kFixtures / "worked.xcf", "ignored.txt")});      // not an XCF file
    s.drop({file, s.copy(kFixtures / "worked.xcf", "second.xcf")}); // more than one
    EXPECT_EQ(s.text("Label65"), "PRECHECK");
    s.drop({file});
    EXPECT_EQ(s.text("Label65"), "VALID");
    EXPECT_EQ(s.script->behaviour().state().sPathNNameSource, file);
    // The source line's tooltip holds the whole path, however the line shortens it.
    NMTTDISPINFOW tip{};
    tip.hdr = {nullptr, UINT_PTR(s.control("laSource")), TTN_GETDISPINFOW};
    ::SendMessageW(s.window.handle(), WM_NOTIFY, 0, LPARAM(&tip));
    ASSERT_NE(tip.lpszText, nullptr);
    EXPECT_EQ(win32::narrow(tip.lpszText), s.text("laSource"));
    expectShowsState(s);
}

TEST(Face, PresetsAndInterlocksShowOnTheControls) {
    FaceSession s;
    s.load(s.copy(kFixtures / "worked.xcf", "a.xcf"));
    s.chooseDest();
    for (const char* format : {"frd-file", "RplusD", "Smaart", "default/custom", "no such"}) {
        SCOPED_TRACE(format);
        s.chooseFormat(format);
        EXPECT_EQ(s.text("Label7"), format);
        expectShowsState(s);
    }
    s.click(s.item("FrequencyResponse", 2)); // the field adapter closes the windscreen
    EXPECT_FALSE(::IsWindowEnabled(s.item("Protector", 1)));
    s.click(s.item("FrequencyResponse", 0));
    s.click(s.item("Protector", 1));
    EXPECT_EQ(s.text("Label19"), "G-30");
    EXPECT_FALSE(::IsWindowEnabled(s.item("FrequencyResponse", 2)));
    s.click("MICinfo");
    EXPECT_EQ(s.state("MICinfo").checked, true);
    expectShowsState(s);
}

TEST(Face, PlotPagePaintsBothCurves) {
    FaceSession s;
    s.load(s.copy(kSamples / "example.xcf", "example.xcf"));
    s.chooseDest();
    s.convert();
    int page = 0, plotPage = -1;
    for (const ControlDesign& c : windowDesign())
        if (c.kind == ControlKind::Page) {
            if (c.name == "PLOT") plotPage = page;
            ++page;
        }
    s.showPage(plotPage);
    EXPECT_TRUE(::IsWindowVisible(s.control("PLOT")));
    HWND plot = s.control("responsePlot");
    ::UpdateWindow(plot);
    RECT area;
    ::GetClientRect(plot, &area);
    HDC screen = ::GetDC(plot);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::BitBlt(dc, 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
    bool file = false, converted = false;
    for (int y = 0; y < area.bottom; y += 1)
        for (int x = 0; x < area.right; x += 1) {
            const COLORREF c = ::GetPixel(dc, x, y);
            file = file || c == RGB(0x5b, 0x8d, 0xc9);
            converted = converted || c == RGB(0xe0, 0x8a, 0x1e);
        }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(plot, screen);
    EXPECT_TRUE(file);
    EXPECT_TRUE(converted);
}

} // namespace
} // namespace vorlant::test
