#pragma once
// An option group: captioned radio items in one or more columns, one of
// them selected.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace vorlant {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, int selected,
               QWidget* parent);

    int itemIndex() const;        // -1 when nothing is selected
    void setItemIndex(int index); // emits selectionChanged only when the selection changes
    int count() const;
    QString itemText(int index) const;
    QRadioButton* item(int index) const;
    void setItemEnabled(int index, bool enabled);

  signals:
    // On every change of the selection, by the user or by code; choosing the
    // selected item again is no change.
    void selectionChanged(int index);

  private:
    QButtonGroup* buttons_;
};

} // namespace vorlant
