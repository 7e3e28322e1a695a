#pragma once
#include <QPlainTextEdit>

namespace vorlant {

// A multi-line text view that can be told to swallow the Return key.
class TextView : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    void setWantReturns(bool want) { wantReturns_ = want; }
    bool wantReturns() const { return wantReturns_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool wantReturns_ = true;
};

} // namespace vorlant
