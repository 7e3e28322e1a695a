#pragma once
#include <vector>

class QWidget;

namespace vorlant {

// Creates a widget for every control of windowDesign() inside `window`, with
// its name, caption, items, selection, bounds, font and colour; returns
// them in the table's order (the window itself first).
std::vector<QWidget*> buildWindow(QWidget& window);

} // namespace vorlant
