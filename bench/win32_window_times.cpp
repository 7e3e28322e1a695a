// The Windows window's times on a large file, under wine: the load step and
// CONVERT + SAVE, each until the window has shown the result (the text views
// of the page FILEview painted); then, in the middle of the converted text
// in meDest, one typed character and a Backspace that joins two lines, each
// until painted. Median of five runs. Run it on a display:
//   python3 tools/make_sample.py --lines 65536 -o big.xcf
//   tests/win32/on_display.sh build/windows/wine-run \
//       build/windows/tests/win32/win32_window_times.exe big.xcf out.txt
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "face_session.h"

namespace {

double seconds() {
    LARGE_INTEGER count, frequency;
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);
    return double(count.QuadPart) / double(frequency.QuadPart);
}

// The time `step` takes until the window has painted what it changed.
template <class Step> double timed(Step step) {
    const double start = seconds();
    step();
    vorlant::test::FaceSession::pump();
    return seconds() - start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::vector<double> load, convert, typing, joining;
    for (int run = 0; run < 5; ++run) {
        vorlant::test::FaceSession s;
        const double start = seconds();
        s.load(argv[1]);
        s.showPage(2); // FILEview
        ::UpdateWindow(s.window.handle());
        vorlant::test::FaceSession::pump();
        load.push_back(seconds() - start);
        s.script->saveAnswers.push_back(argv[2]);
        s.click("buDest");
        s.chooseFormat("Arta");
        const double before = seconds();
        s.convert();
        ::UpdateWindow(s.window.handle());
        vorlant::test::FaceSession::pump();
        convert.push_back(seconds() - before);
        if (!s.script->errors.empty()) return 1;

        // The wheel to the middle of meDest, then a click on the line at its top.
        HWND dest = s.control("meDest");
        for (int turn = 0; turn < 40; ++turn)
            ::SendMessageW(dest, WM_MOUSEWHEEL, MAKEWPARAM(0, -270 * WHEEL_DELTA), 0);
        ::SendMessageW(dest, WM_LBUTTONDOWN, 0, MAKELPARAM(40, 5));
        const auto length = ::GetWindowTextLengthW(dest);
        typing.push_back(timed([&] { ::SendMessageW(dest, WM_CHAR, L'x', 0); }));
        ::SendMessageW(dest, WM_KEYDOWN, VK_HOME, 0);
        joining.push_back(timed([&] { ::SendMessageW(dest, WM_CHAR, L'\b', 0); }));
        if (::GetWindowTextLengthW(dest) != length - 1) return 1; // one 'x' in, one CR LF out
    }
    std::printf("load %.0f ms, CONVERT + SAVE %.0f ms, in meDest a typed character %.2f ms and "
                "a Backspace joining two lines %.2f ms (medians of 5)\n",
                1000 * median(load), 1000 * median(convert), 1000 * median(typing),
                1000 * median(joining));
    return 0;
}
