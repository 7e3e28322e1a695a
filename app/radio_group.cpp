/*
 * Keeps the radio buttons in a QButtonGroup under ids equal to their item positions, so lookups,
 * the checked id and the emitted signal share one index. Selections by click and by code both
 * reach selectionChanged through the group's toggle signal.
 */
#include "app/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vorlant {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, int selected,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    // Items run down the first column, then the next.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    // The row count is rounded up: 5 items in 2 columns give 3 rows, so item 3 lands in row 0 of
    // column 1. columns must be at least 1.
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    // Runs before the connection below, so the initial selection emits nothing. A negative value
    // selects no item; any other must be a valid index.
    if (selected >= 0) item(selected)->setChecked(true);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change toggles the old button off and the new one on; only the second is reported.
        if (checked) emit selectionChanged(id);
    });
}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QRadioButton* button = item(index)) button->setChecked(true);
}

int RadioGroup::count() const {
    return static_cast<int>(buttons_->buttons().size());
}

QString RadioGroup::itemText(int index) const {
    QRadioButton* button = item(index);
    return button ? button->text() : QString();
}

QRadioButton* RadioGroup::item(int index) const {
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroup::setItemEnabled(int index, bool enabled) {
    if (QRadioButton* button = item(index)) button->setEnabled(enabled);
}

} // namespace vorlant
