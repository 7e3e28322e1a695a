#pragma once
// A behaviour driven through the scripted platform (scripted_port.h) as a
// face drives it, with its files in a temporary folder of its own.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../test_dir.h"
#include "behaviour/window_behaviour.h"
#include "scripted_port.h"

namespace vorlant::test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own, removed at the end.
using TempDir = vorlant::test::TestDir;

struct Session {
    TempDir dir;
    ScriptedPlatform platform;
    // The window as a face last showed it: the behaviour's stateChanged goes
    // into the record as "state" and leaves its state here.
    WindowState shown;
    WindowBehaviour window{platform, [this] {
                               platform.calls.emplace_back("state");
                               shown = window.state();
                           }};

    std::string path(const std::string& name) const { return (dir.path / name).string(); }
    const ControlState& operator[](std::string_view name) const { return window.control(name); }

    // Copies `from` into the folder as `as`.
    std::string copy(const std::filesystem::path& from, const std::string& as) {
        std::filesystem::copy_file(from, path(as),
                                   std::filesystem::copy_options::overwrite_existing);
        return path(as);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    void load(const std::string& file) {
        platform.openAnswers.push_back(file);
        window.click("buSpecSource");
    }
    void chooseDest(const std::string& name = "out.txt") {
        platform.saveAnswers.push_back(path(name));
        window.click("buDest");
    }
    // Chooses a list item, or types the text when it is none of them.
    void chooseFormat(const std::string& text) {
        const std::vector<std::string>& items = windowDesign()[controlIndex("DataFormat")].items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == text) return window.select("DataFormat", int(i));
        window.editText("DataFormat", text);
    }
    void convert() { window.click("buDoLoadCopySave"); }
    std::string output(const std::string& name = "out.txt") const { return readFile(path(name)); }
};

} // namespace vorlant::test
