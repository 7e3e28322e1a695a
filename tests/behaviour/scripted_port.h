#pragma once
// The one scripted WindowPlatform of every face's tests (the behaviour's,
// the Qt window's, the Win32 window's): it answers the dialogs from a script
// and records what was asked, so no modal dialog ever opens.
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/window_platform.h"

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
    std::vector<std::string>
        calls; // "open", "save", "message", "error", "help" and "end", in the order asked
    // Runs as each error report opens: to look at the window it covers.
    std::function<void()> whileReporting;

    std::string openFileName(std::span<const FileFilter> filters) override {
        openFilters.push_back(texts(filters));
        calls.emplace_back("open");
        return next(openAnswers);
    }
    std::string saveFileName(std::span<const FileFilter> filters,
                             std::string_view defaultSuffix) override {
        saveFilters.push_back(texts(filters));
        calls.emplace_back("save");
        saveSuffixes.emplace_back(defaultSuffix);
        return next(saveAnswers);
    }
    void showMessage(std::string_view text) override {
        messages.emplace_back(text);
        calls.emplace_back("message");
    }
    ErrorChoice reportError(std::string_view message) override {
        errors.emplace_back(message);
        calls.emplace_back("error");
        if (whileReporting) whileReporting();
        return errorAnswer;
    }
    bool openHelpPage(const std::string& path) override {
        helpPages.push_back(path);
        calls.emplace_back("help");
        return helpOpens;
    }
    std::string installedHelpPage() override { return installed; }
    void endProgram(int exitCode) override {
        endRequests.push_back(exitCode);
        calls.emplace_back("end");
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

} // namespace vorlant::test
