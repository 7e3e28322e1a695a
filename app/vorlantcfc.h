#pragma once
// The one window of the program: three steps (load the XCF file, choose the
// destination, convert and save), the options of the target layout and the
// corrections, and the file's data. Controls are public and carry their
// names as objectName, so tests and the layout builder reach them directly.
#include <functional>

#include <QHash>
#include <QString>
#include <QWidget>

#include "app/error_guard.h"
#include "xcf/sections.h"

class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vxcf {
class TextLines;
struct Conversion;
struct ConversionOptions;
} // namespace vxcf

namespace vorlant {
class Interaction;
class RadioGroup;
class ResponsePlot;
class TextView;
} // namespace vorlant

class TOutputFileFormat : public QWidget {
    Q_OBJECT
  public:
    explicit TOutputFileFormat(vorlant::Interaction& interaction, QWidget* parent = nullptr);

    // Header
    QLabel* Image1 = nullptr;
    QLabel* laInst1 = nullptr;
    QLabel* Label64 = nullptr;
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
    vorlant::RadioGroup* FieldDelimiter = nullptr;
    vorlant::RadioGroup* DecimalSep = nullptr;
    vorlant::RadioGroup* PhaseResponse = nullptr;
    QCheckBox* MICinfo = nullptr;
    vorlant::RadioGroup* PREFIX = nullptr;

    // Page CalCorrection
    vorlant::RadioGroup* FrequencyResponse = nullptr;
    vorlant::RadioGroup* Protector = nullptr;
    vorlant::RadioGroup* PhantomPowerCorr = nullptr;

    // Page FILEview
    vorlant::TextView* meSource = nullptr;
    vorlant::TextView* meDest = nullptr;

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
    vorlant::ResponsePlot* responsePlot = nullptr;

    // Warnings about the saved file: a mark in the header band, the list on page PLOT
    QPushButton* buWarnings = nullptr;
    QLabel* laWarnings = nullptr;

    // The identification value labels (VERSION, CHECK, MICname, ...), by name.
    QHash<QString, QLabel*> valueLabels;

    // State
    QString sPathNNameSource;
    QString sPathNNameDest;
    bool boSpecdSource = false;
    bool boSpecdDest = false;
    QString dataform;
    vxcf::SectionIndex sectionIndex;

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
