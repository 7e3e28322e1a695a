#pragma once
// The one window of the program: three steps (load the XCF file, choose the
// destination, convert and save), the options of the target layout and the
// corrections, and the file's data. Its controls are private; each carries
// its name as objectName, which is how tests and tools find it.
//
// Where the handlers are:
//   vorlantcfc.cpp       construction, FormCreate, connectHandlers
//   workflow.cpp         buSpecSourceClick, openSourceFile, buDestClick,
//                        buDoLoadCopySaveClick, buQuitClick, HELPBoxChange
//   conversion_view.cpp  conversionOptions, showConversion (after CONVERT)
//   presets.cpp          DataFormatChange (a format's preset)
//   option_handlers.cpp  FrequencyResponseClick, ProtectorClick, MICinfoChange
//   file_drop.cpp        dragEnterEvent, dropEvent, eventFilter
//   result_warnings.cpp  buildWarnings, showWarnings (warnings about the saved file)
//   window_layout.cpp, pages_options.cpp, pages_data.cpp: the controls
//                        themselves (buildWindow)
#include <functional>

#include <QHash>
#include <QString>
#include <QWidget>

#include "app/error_guard.h"

class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vxcf {
class TextLines;
struct ResultCheck;
struct Conversion;
struct ConversionOptions;
} // namespace vxcf

class TOutputFileFormat;

namespace vorlant {
class Interaction;
class RadioGroup;
class ResponsePlot;
class TextView;
void buildWindow(TOutputFileFormat& w);                                  // app/window_layout.cpp
void buildWarnings(TOutputFileFormat& w);                                // app/result_warnings.cpp
void showWarnings(TOutputFileFormat& w, const vxcf::ResultCheck& check); // app/result_warnings.cpp
} // namespace vorlant

namespace vorlant {

// The controls of the window, by the names they carry as objectName. The
// window holds them privately; buildWindow() creates them.
struct WindowControls {
    // Header
    QLabel* Image1 = nullptr;
    QLabel* laInst1 = nullptr;
    QLabel* Label65 = nullptr;

    // Pages
    QTabWidget* PageControl2 = nullptr;
    QWidget* CalFileFormat = nullptr;
    QWidget* CalCorrection = nullptr;
    QWidget* FILEview = nullptr;
    QWidget* micIDENT = nullptr;
    QWidget* micCAPSULE = nullptr;
    QWidget* PLOT = nullptr;

    // Page CalFileFormat
    QComboBox* DataFormat = nullptr;
    RadioGroup* FieldDelimiter = nullptr;
    RadioGroup* DecimalSep = nullptr;
    RadioGroup* PhaseResponse = nullptr;
    QCheckBox* MICinfo = nullptr;
    RadioGroup* PREFIX = nullptr;

    // Page CalCorrection
    RadioGroup* FrequencyResponse = nullptr;
    RadioGroup* Protector = nullptr;
    RadioGroup* PhantomPowerCorr = nullptr;

    // Page FILEview
    TextView* meSource = nullptr;
    TextView* meDest = nullptr;

    // Button panel
    QWidget* Panel2 = nullptr;
    QPushButton* buSpecSource = nullptr;
    QPushButton* buDest = nullptr;
    QPushButton* buDoLoadCopySave = nullptr;
    QPushButton* buQuit = nullptr;
    QPushButton* HELPBox = nullptr;

    // Format summary
    QLabel* Label7 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label45 = nullptr;
    QLabel* Label46 = nullptr;
    QLabel* Label47 = nullptr;
    QLabel* Label26 = nullptr;

    // Status lines
    QLabel* laExplainLock = nullptr;
    QLabel* laSource = nullptr;
    QLabel* laDest = nullptr;

    // Page PLOT
    ResponsePlot* responsePlot = nullptr;

    // Warnings about the saved file: a mark in the header band, the list on page PLOT
    QPushButton* buWarnings = nullptr;
    QLabel* laWarnings = nullptr;

    // The identification value labels (VERSION, CHECK, MICname, ...), by name.
    QHash<QString, QLabel*> valueLabels;
};

} // namespace vorlant

class TOutputFileFormat : public QWidget, private vorlant::WindowControls {
    Q_OBJECT
  public:
    explicit TOutputFileFormat(vorlant::Interaction& interaction, QWidget* parent = nullptr);

    // State. Public for reading: the tests check the workflow flags.
    QString sPathNNameSource;
    QString sPathNNameDest;
    bool boSpecdSource = false;
    bool boSpecdDest = false;
    QString dataform;

    // Handlers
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

    // The load step with `path` as if it had been chosen in the open dialog:
    // a dropped file, or one the desktop opens the program with.
    void openSourceFile(const QString& path);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Catches a file dropped on a control that takes drops of its own (the
    // text views, the format list): it is meant for the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The builders and the warnings fill in and show the private controls.
    friend void vorlant::buildWindow(TOutputFileFormat& w);
    friend void vorlant::buildWarnings(TOutputFileFormat& w);
    friend void vorlant::showWarnings(TOutputFileFormat& w, const vxcf::ResultCheck& check);

    // The load step; `choose` gives the file's path, empty for none.
    void loadSource(const std::function<QString()>& choose);
    void acceptFileDrops();
    void connectHandlers();
    void setPageEnabled(QWidget* page, bool enabled);
    void enableConvertWhenReady();
    // Reads the source file and shows it in meSource.
    vxcf::TextLines readSource();
    vxcf::ConversionOptions conversionOptions() const;
    void showConversion(const vxcf::Conversion& conversion);

    vorlant::Interaction& interaction_;
    vorlant::ErrorGuard guard_;
};

// The exit code of a program ended by EXIT.
inline constexpr int kNormalExitCode = 0;
