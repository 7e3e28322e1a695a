#pragma once
// The one window of the program, as a Qt face of the window's behaviour
// (behaviour/window_behaviour.h): its widgets are built from the design
// table (app/window_layout.cpp), their events go to the behaviour, and the
// behaviour's state comes back onto them (refresh). Each control carries its
// name as objectName, which is how tests and tools find it.
//
// Where the parts are:
//   vorlantcfc.cpp       construction, placement, events to the behaviour, refresh
//   window_layout.cpp    the widgets of the design table
//   file_drop.cpp        dragEnterEvent, dropEvent, eventFilter
//   result_warnings.cpp  the look of the warnings about the saved file
//   qt_platform.cpp      the dialogs and boxes the behaviour asks for
//   accessibility.cpp    names, descriptions, the tabs and the window for screen readers
#include <cstdint>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

class QDragEnterEvent;
class QDropEvent;

namespace vorlant {
class Interaction;
class QtPlatform;
class WindowBehaviour;
} // namespace vorlant

class TOutputFileFormat : public QWidget {
    Q_OBJECT
  public:
    explicit TOutputFileFormat(vorlant::Interaction& interaction, QWidget* parent = nullptr);
    ~TOutputFileFormat() override;

    // The behaviour's fields as last shown, for reading: the tests check them.
    QString sPathNNameSource;
    QString sPathNNameDest;
    bool boSpecdSource = false;
    bool boSpecdDest = false;
    QString dataform;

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
    void place();
    void connectEvents();
    void acceptFileDrops();
    // Shows what changed in the behaviour's state since the last call.
    void refresh();
    void showControl(std::size_t control);

    std::unique_ptr<vorlant::QtPlatform> platform_;
    std::vector<QWidget*> widgets_; // one per entry of windowDesign()
    std::unique_ptr<vorlant::WindowBehaviour> behaviour_;
    std::uint64_t shown_ = 0;     // the state's revision last shown
    std::uint64_t plotShown_ = 0; // the plot's revision last shown
    bool refreshing_ = false;     // signals raised by refresh() are not the user's
};
