#pragma once
// A WindowPlatform that answers from a script and records what the
// behaviour asked, and a behaviour driven through it as a face drives it,
// with its files in a temporary folder of its own.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../test_dir.h"
#include "behaviour/window_behaviour.h"

namespace vorlant::test {

class ScriptedPlatform final : public WindowPlatform {
  public:
    // Answers of the next file dialogs, first in first out; "" (or none left) is a cancel.
    std::deque<std::string> openAnswers, saveAnswers;
    ErrorChoice errorAnswer = ErrorChoice::Continue;
    bool helpOpens = true;
    std::string installed; // installedHelpPage()

    // What the behaviour asked for.
    std::vector<std::vector<std::string>> openFilters, saveFilters;
    std::vector<std::string> saveSuffixes, messages, errors, helpPages;
    std::vector<int> endRequests;
    std::vector<std::string> calls; // "message" and "end", in the order asked
    int refreshes = 0;

    // Set, it is the window a face shows: each stateChanged() keeps its state
    // in `shown`, and each error report keeps `shown` in `shownAtErrors`, as
    // the window stood when the report opened over it.
    const WindowBehaviour* face = nullptr;
    WindowState shown;
    std::vector<WindowState> shownAtErrors;

    std::string openFileName(std::span<const FileFilter> filters) override {
        openFilters.push_back(texts(filters));
        return next(openAnswers);
    }
    std::string saveFileName(std::span<const FileFilter> filters,
                             std::string_view defaultSuffix) override {
        saveFilters.push_back(texts(filters));
        saveSuffixes.emplace_back(defaultSuffix);
        return next(saveAnswers);
    }
    void showMessage(std::string_view text) override {
        messages.emplace_back(text);
        calls.emplace_back("message");
    }
    ErrorChoice reportError(std::string_view message) override {
        errors.emplace_back(message);
        shownAtErrors.push_back(shown);
        return errorAnswer;
    }
    bool openHelpPage(const std::string& path) override {
        helpPages.push_back(path);
        return helpOpens;
    }
    std::string installedHelpPage() override { return installed; }
    void endProgram(int exitCode) override {
        endRequests.push_back(exitCode);
        calls.emplace_back("end");
    }
    void stateChanged() override {
        ++refreshes;
        if (face) shown = face->state();
    }

  private:
    static std::vector<std::string> texts(std::span<const FileFilter> filters) {
        std::vector<std::string> all;
        for (const FileFilter& f : filters)
            all.push_back(f.text());
        return all;
    }
    static std::string next(std::deque<std::string>& answers) {
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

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
    WindowBehaviour window{platform};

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
