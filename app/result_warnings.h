#pragma once
// The look of the warnings about the last saved file, what reading programs
// may trip on: a mark in the free space of the header band that counts them
// and opens the page PLOT, and their list on that page under the chart. The
// behaviour decides their texts and when they show.
class QLabel;
class QPushButton;
class QScrollArea;

namespace vorlant {

// Its tooltip is its accessible description (from the design table).
void styleWarningsMark(QPushButton* mark);

// The scroll area `warningsArea` around the list, hidden until there are warnings.
QScrollArea* warningsArea(QLabel* list);

// Shows or hides the list with its area.
void setWarningsShown(QLabel* list, bool shown);

} // namespace vorlant
