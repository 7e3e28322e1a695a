#pragma once
// A status line for a file path on a window of fixed width: a path too long
// for the line loses its middle, never its file name. text() stays the whole
// path; the caller puts it in the tooltip too.
#include <QLabel>

namespace vorlant {

class PathLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // What the line shows: the text, elided in the middle to the width.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorlant
