// Finds a running program's window by its caption, as a user's tool would
// from outside the process, and checks its client area; then closes it.
//   window_probe CAPTION WIDTH HEIGHT [SECONDS]
// Exit status 0 when the window was found with that client size and closed;
// 1 with a message otherwise.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: window_probe CAPTION WIDTH HEIGHT [SECONDS]\n", stderr);
        return 2;
    }
    const std::wstring caption = argv[1];
    const long width = std::wcstol(argv[2], nullptr, 10);
    const long height = std::wcstol(argv[3], nullptr, 10);
    const long seconds = argc > 4 ? std::wcstol(argv[4], nullptr, 10) : 60;

    HWND window = nullptr;
    for (long waited = 0; !window && waited < seconds * 10; ++waited) {
        window = ::FindWindowW(nullptr, caption.c_str());
        if (!window) ::Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "no window with the caption \"%ls\" within %ld s\n", caption.c_str(),
                     seconds);
        return 1;
    }
    RECT client{};
    ::GetClientRect(window, &client);
    const long w = client.right - client.left;
    const long h = client.bottom - client.top;
    std::printf("found \"%ls\": client area %ld x %ld\n", caption.c_str(), w, h);
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    if (w != width || h != height) {
        std::fprintf(stderr, "the client area is %ld x %ld, not %ld x %ld\n", w, h, width, height);
        return 1;
    }
    return 0;
}
