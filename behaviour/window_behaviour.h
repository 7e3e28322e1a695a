#pragma once
// The window's behaviour, written once for every face: the run-time state of
// each control of the design (behaviour/window_design.h), the window's own
// fields (sPathNNameSource, boSpecdSource, dataform, ...), the plot's data,
// and every handler: the three steps, EXIT, HELP, the format presets, the
// option interlocks, a dropped file, the warnings about the saved file. It
// reaches the toolkit only through WindowPlatform, and the face through the
// callback that says its state changed.
//
// How a face uses it:
//   1. build its widgets from windowDesign(), one per entry;
//   2. construct WindowBehaviour with a WindowPlatform and its callback
//      `stateChanged` (this runs FormCreate);
//   3. forward the user's events: click(), setChecked(), select(),
//      editText(), openGivenFiles(); each runs its handler inside the error
//      report and then calls stateChanged;
//   4. in stateChanged, show state(): for every control whose revision is
//      above the one it showed last, its text, enabled, visible, checked,
//      selected and item states; and the plot when plot.revision moved.
//      Events a face raises itself while showing the state are not forwarded.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/plot_data.h"
#include "behaviour/window_design.h"
#include "behaviour/window_platform.h"

namespace vxcf {
class TextLines;
struct Conversion;
struct ConversionOptions;
struct OptionGroup;
struct ResultCheck;
} // namespace vxcf

namespace vorlant {

// One control's run-time state, by kind:
//   text      the caption of a window, button, check box or group; a label's
//             text; the list's edit text; a text view's lines joined by "\n"
//   checked   check box, toggle button (pressed)
//   selected  option group item, the list item shown, PageControl2's page (its
//             index among the pages in design order); -1 none
//   itemEnabled  option group: one entry per item
struct ControlState {
    std::string text;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int selected = -1;
    std::vector<bool> itemEnabled;
    std::uint64_t revision = 0; // raised whenever the behaviour sets the control
};

struct WindowState {
    std::vector<ControlState> controls; // one per windowDesign() entry, in its order

    std::string sPathNNameSource; // the last accepted source file; "" until one is
    std::string sPathNNameDest;   // the last accepted destination file; "" until one is
    bool boSpecdSource = false;   // a source file has been accepted
    bool boSpecdDest = false;     // a destination file has been accepted
    std::string dataform;         // the format text last taken from DataFormat

    PlotData plot; // the last saved conversion's response

    std::uint64_t revision = 0; // the highest revision of any control or of the plot
};

// The exit codes of a program ended by EXIT, and by a refused file or from the error report.
inline constexpr int kNormalExitCode = 0;
inline constexpr int kErrorExitCode = 1;

// The window's caption is "VorlantXCF, V " and the version; the application's title.
inline constexpr std::string_view kWindowVersion = "0.98";
inline constexpr std::string_view kApplicationTitle = "Vorlant";

class WindowBehaviour {
  public:
    // Runs FormCreate. `stateChanged` (may be empty) shows state() on the
    // face: it is called at the end of every event and before every call of
    // the platform that opens something modal, so that a dialog or a message
    // opens over a window that is up to date.
    WindowBehaviour(WindowPlatform& platform, std::function<void()> stateChanged);
    WindowBehaviour(const WindowBehaviour&) = delete;
    WindowBehaviour& operator=(const WindowBehaviour&) = delete;

    const WindowState& state() const { return state_; }
    const ControlState& control(std::string_view name) const;

    // The user's events, by control name. Each runs inside run() and ends
    // with stateChanged. A click on a disabled button does
    // nothing; the other events trust the face to offer only what is open.
    void click(std::string_view control);                    // a push button
    void setChecked(std::string_view control, bool checked); // check box, toggle button
    // An option group's item, the page of PageControl2, or an item chosen
    // from the list DataFormat (which runs the preset even when it is the one shown).
    void select(std::string_view control, int item);
    void editText(std::string_view control, std::string text); // the list's text as typed
    // The load step with `path` as if chosen in the open dialog.
    void openSourceFile(const std::string& path);
    // Files dropped on the window, or the ones the program is started with
    // (its arguments after its own name): givenXcfFile() of them loads as
    // openSourceFile() loads it; anything else changes nothing. True when
    // it loads.
    bool openGivenFiles(std::span<const std::string> paths);

    // Runs `handler`; an error leaving it ends it there, is shown by the
    // platform's error report and ends the program when the user says so.
    void run(const std::function<void()>& handler);

    // The handlers, by the window's names.
    void FormCreate();
    void buSpecSourceClick();
    void buDestClick();
    void buDoLoadCopySaveClick();
    void buQuitClick();
    void HELPBoxChange();
    void FrequencyResponseClick();
    void ProtectorClick();
    void MICinfoChange();
    void DataFormatChange();
    void buWarningsClick(); // the mark of warnings about the saved file: shows the page PLOT

    // The options a conversion reads from the controls as they stand.
    vxcf::ConversionOptions conversionOptions() const;

    // Opens the option controls as accepting a destination does (PREFIX
    // closed): the web page, which has no destination step, once a file is
    // loaded and checked.
    void openOptions();

  private:
    ControlState& at(std::string_view name);
    void touch(ControlState& c);
    void setText(std::string_view name, std::string text);
    void setEnabled(std::string_view name, bool enabled);
    void setVisible(std::string_view name, bool visible);
    void setItemEnabled(std::string_view name, std::size_t item, bool enabled);
    // Sets by code; runs the control's change handler when the state changes.
    void setCheckedByCode(std::string_view name, bool checked);
    void setPageEnabled(std::string_view page, bool enabled);
    void showPage(std::string_view page);
    // Selects by code; runs the group's handler when the selection changes.
    void selectItem(std::string_view name, int item);
    // Opens or closes each item of `group`'s control as the option rules say.
    void applyItemRules(const vxcf::OptionGroup& group);

    void showState();
    void loadSource(const std::function<std::string()>& choose);
    vxcf::TextLines readSource();
    void enableConvertWhenReady();
    void showConversion(const vxcf::Conversion& conversion);
    void showWarnings(const vxcf::ResultCheck& check);

    WindowPlatform& platform_;
    std::function<void()> stateChanged_;
    WindowState state_;
};

// Runs `handler`; an error leaving it ends it there and goes to the
// platform's error report (after `beforeReport`, where given), which ends
// the program when the user says so.
void runReportingErrors(WindowPlatform& platform, const std::function<void()>& handler,
                        const std::function<void()>& beforeReport = {});

// What the window opens of files handed to it, dropped or named on the
// command line: the one path, when it is an existing file whose name ends
// in ".xcf" in any case; "" for none, several, a folder, a missing file or
// another kind of file.
std::string givenXcfFile(std::span<const std::string> paths);

// The help page to open: html/index.html below `workingDir`, else
// `installedCopy`; "" when neither is a file.
std::string findHelpPage(const std::string& workingDir, const std::string& installedCopy);
inline constexpr std::string_view kHelpPage = "html/index.html";

// The list of warnings about a saved file: one line per warning, then the
// programs that read the layout.
std::string warningsText(const vxcf::ResultCheck& check);

} // namespace vorlant
