// vorlantxcf-cli.exe as a Windows program: started with a UTF-16 command
// line, its standard output and error captured in files.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../test_dir.h"
#include "valid_arta.h"

namespace {

namespace fs = std::filesystem;

// A build under wine names its files by their Unix paths; wine shows the
// Unix root as drive Z:.
fs::path windowsPath(const std::string& built) {
    return fs::path(built.rfind('/', 0) == 0 ? "Z:" + built : built).make_preferred();
}

const fs::path kCli = windowsPath(VXCF_CLI_PATH);
const fs::path kFixtures = windowsPath(VXCF_CLI_FIXTURES);

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string utf8(const fs::path& p) {
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
}

std::set<fs::path> listDir(const fs::path& dir) {
    std::set<fs::path> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename());
    return names;
}

// One word of a command line as CommandLineToArgvW reads it back: quoted,
// with the backslashes before a quote doubled.
std::wstring quoted(const std::wstring& word) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

struct Result {
    DWORD status = 0;
    std::string out, err; // standard error with its line ends as LF
};

class WindowsCli : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(work()); }

    fs::path work() const { return dir_ / "work"; }

    Result run(const std::vector<fs::path>& args) {
        std::wstring line = quoted(kCli.native());
        for (const fs::path& a : args)
            line += L" " + quoted(a.native());
        const fs::path outPath = dir_ / "stdout", errPath = dir_ / "stderr";
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const auto open = [&](const fs::path& p) {
            return ::CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        };
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = INVALID_HANDLE_VALUE;
        start.hStdOutput = open(outPath);
        start.hStdError = open(errPath);
        PROCESS_INFORMATION process{};
        Result r;
        if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                              &start, &process)) {
            ADD_FAILURE() << "cannot start " << kCli << ": " << ::GetLastError();
        } else {
            ::WaitForSingleObject(process.hProcess, INFINITE);
            ::GetExitCodeProcess(process.hProcess, &r.status);
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
        }
        ::CloseHandle(start.hStdOutput);
        ::CloseHandle(start.hStdError);
        r.out = readFile(outPath);
        for (const char c : readFile(errPath))
            if (c != '\r') r.err += c;
        return r;
    }

    vorlant::test::TestDir own_;
    const fs::path& dir_ = own_.path;
};

// Standard output is binary: each CR LF arrives as it is, never as CR CR LF,
// and matches what -o writes.
TEST_F(WindowsCli, StandardOutputKeepsCrLf) {
    const fs::path in = kFixtures / "valid.xcf";
    const Result r = run({"-f", "Arta", in});
    EXPECT_EQ(r.status, 0u) << r.err;
    EXPECT_EQ(r.out, kValidArta);
    const Result file = run({"-f", "Arta", "-o", work() / "out.txt", in});
    EXPECT_EQ(file.status, 0u) << file.err;
    EXPECT_EQ(readFile(work() / "out.txt"), kValidArta);
}

// Names beyond the ANSI code page, and backslash or mixed separators, reach
// the files they name, in -o, -O and --info alike.
TEST_F(WindowsCli, NonAsciiNamesAndBackslashPaths) {
    const fs::path sub = work() / L"Messung \u00c4\u00df \u65e5\u672c \U0001F3A4";
    fs::create_directory(sub);
    const fs::path in = sub / L"Mikrofon-\u00fc-\u20ac.xcf";
    fs::copy_file(kFixtures / "valid.xcf", in);

    struct Case {
        std::vector<fs::path> args;
        fs::path written;
    };
    const std::wstring mixed = in.native().substr(0, in.native().rfind(L'\\')) + L"/" +
                               in.filename().native(); // C:\...\name/file.xcf
    const Case cases[] = {
        {{"-f", "Arta", "-o", sub / L"\u00e4-out.txt", in}, sub / L"\u00e4-out.txt"},
        {{"-f", "Arta", "-O", sub.native() + L"\\", in}, sub / L"Mikrofon-\u00fc-\u20ac.txt"},
        {{"-f", "Arta", "-o", sub / "mixed.txt", fs::path(mixed)}, sub / "mixed.txt"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0u) << c.written << r.err;
        EXPECT_EQ(readFile(c.written), kValidArta) << c.written;
    }
    EXPECT_EQ(listDir(sub).size(), 4u); // the input and three outputs, no temporary left

    const Result info = run({"--info", in});
    EXPECT_EQ(info.status, 0u) << info.err;
    EXPECT_EQ(info.out.rfind(utf8(in) + "\n", 0), 0u) << info.out; // the name in UTF-8

    const fs::path missing = sub / L"fehlt-\u00f6.xcf";
    const Result r = run({missing});
    EXPECT_EQ(r.status, 1u);
    EXPECT_EQ(r.err, utf8(missing) + ": Unable to open file \"" + utf8(missing) +
                         "\": No such file or directory\n");
}

// -o replaces an existing file in one step; where that cannot be done (the
// old file held open by another program) the old file stays, the reason is
// given and no temporary file is left behind.
TEST_F(WindowsCli, OutputReplacesAtomically) {
    const fs::path in = kFixtures / "valid.xcf", dest = work() / "out.txt";
    std::ofstream(dest, std::ios::binary) << "old\r\n";
    Result r = run({"-f", "Arta", "-o", dest, in});
    EXPECT_EQ(r.status, 0u) << r.err;
    EXPECT_EQ(readFile(dest), kValidArta);
    EXPECT_EQ(listDir(work()), std::set<fs::path>{"out.txt"});

    std::ofstream(dest, std::ios::binary) << "old\r\n";
    const HANDLE held = ::CreateFileW(dest.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    r = run({"-f", "Arta", "-o", dest, in});
    ::CloseHandle(held);
    EXPECT_EQ(r.status, 1u);
    EXPECT_EQ(r.err,
              utf8(in) + ": Unable to write file \"" + utf8(dest) + "\": Permission denied\n");
    EXPECT_EQ(readFile(dest), "old\r\n");
    EXPECT_EQ(listDir(work()), std::set<fs::path>{"out.txt"});
}

// An input another program holds without sharing fails like any unreadable
// one: status 1 and the usual message.
TEST_F(WindowsCli, LockedInputIsStatus1) {
    const fs::path in = work() / "locked.xcf";
    fs::copy_file(kFixtures / "valid.xcf", in);
    const HANDLE lock = ::CreateFileW(in.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    const Result r = run({"-f", "Arta", in});
    ::CloseHandle(lock);
    EXPECT_EQ(r.status, 1u);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, utf8(in) + ": Unable to open file \"" + utf8(in) + "\": Permission denied\n");
}

// There is no picture writer on Windows: the conversion is written, the
// picture is an error of its file that says where pictures come from.
TEST_F(WindowsCli, PlotNeedsTheDesktopBuild) {
    const fs::path in = kFixtures / "valid.xcf", picture = work() / "r.png";
    const Result r = run({"-f", "Arta", "--plot", picture, "-o", work() / "out.txt", in});
    EXPECT_EQ(r.status, 1u);
    EXPECT_EQ(r.err, utf8(in) + ": the picture " + utf8(picture) +
                         " was not written: pictures need the desktop build (vorlantxcf-plot); "
                         "this Windows command line converts only\n");
    EXPECT_EQ(readFile(work() / "out.txt"), kValidArta);
    EXPECT_EQ(listDir(work()), std::set<fs::path>{"out.txt"});
}

// The shell leaves wildcards to the program: * and ? in the file-name part
// name the matching files (not folders), in name order regardless of case;
// a pattern that matches nothing stops the run naming it.
TEST_F(WindowsCli, InputWildcardsExpandAsWindowsProgramsDo) {
    const fs::path in = work() / "in", out = work() / "out";
    fs::create_directories(in / "folder.xcf");
    fs::create_directory(out);
    for (const fs::path& name :
         {fs::path("mic2.xcf"), fs::path("Mic1.xcf"), fs::path("mic10.xcf"), fs::path("b.XCF"),
          fs::path(L"mic\u00e4.xcf"), fs::path("notes.txt")})
        fs::copy_file(kFixtures / "valid.xcf", in / name);

    Result r = run({"-f", "Arta", "-O", out, in / "*.xcf"});
    EXPECT_EQ(r.status, 0u) << r.err;
    const std::set<fs::path> written = {"b.txt", "Mic1.txt", "mic10.txt", "mic2.txt",
                                        fs::path(L"mic\u00e4.txt")};
    EXPECT_EQ(listDir(out), written);
    for (const fs::path& name : written)
        EXPECT_EQ(readFile(out / name), kValidArta) << name;

    r = run({"--info", in / "mic?.xcf"});
    EXPECT_EQ(r.status, 0u) << r.err;
    std::size_t at = 0;
    for (const fs::path& name :
         {fs::path("Mic1.xcf"), fs::path("mic2.xcf"), fs::path(L"mic\u00e4.xcf")}) {
        const std::size_t next = r.out.find(utf8(in / name) + "\n", at);
        ASSERT_NE(next, std::string::npos) << name << " after " << at << "\n" << r.out;
        at = next + 1;
    }
    EXPECT_EQ(r.out.find(utf8(in / "mic10.xcf")), std::string::npos);

    const fs::path none = in / "*.none";
    r = run({"-f", "Arta", "-O", out, in / "b.XCF", none});
    EXPECT_EQ(r.status, 2u);
    EXPECT_EQ(r.err, "vorlantxcf-cli: no file matches \"" + utf8(none) +
                         "\"\nTry 'vorlantxcf-cli --help'.\n");
}

// A pattern written with forward slashes, as a POSIX shell takes it: the
// names keep the folder as written and reach their files; the order ignores
// case, so mic2 comes before Mic3 (a case-sensitive one would put Mic3 first).
TEST_F(WindowsCli, ForwardSlashWildcardKeepsItsFolder) {
    fs::create_directory(work() / "in");
    for (const char* name : {"Mic3.xcf", "mic2.xcf"})
        fs::copy_file(kFixtures / "valid.xcf", work() / "in" / name);
    const fs::path before = fs::current_path();
    fs::current_path(work()); // the started program's working folder too
    const Result r = run({"--info", "in/*.xcf"});
    fs::current_path(before);
    EXPECT_EQ(r.status, 0u) << r.err;
    EXPECT_EQ(r.out.rfind("in/mic2.xcf\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nin/Mic3.xcf\n"), std::string::npos) << r.out;
}

// A missing -O folder is one message before any input is read.
TEST_F(WindowsCli, MissingOutputFolderStopsFirst) {
    const fs::path missing = work() / "missing";
    const Result r = run({"-O", missing, kFixtures / "valid.xcf", kFixtures / "Mic_B.XCF"});
    EXPECT_EQ(r.status, 1u);
    EXPECT_EQ(r.err, "vorlantxcf-cli: the output folder \"" + utf8(missing) +
                         "\" does not exist: create it first\n");
}

} // namespace
