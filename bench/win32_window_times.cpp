// The Windows window's times on a large file, under wine: the load step and
// CONVERT + SAVE, each until the window has shown the result (the text views
// of the page FILEview painted). Median of five runs. Run it on a display:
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::vector<double> load, convert;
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
    }
    std::printf("load %.0f ms, CONVERT + SAVE %.0f ms (medians of 5)\n", 1000 * median(load),
                1000 * median(convert));
    return 0;
}
