#pragma once
// What assistive technology (a screen reader, an automation tool over AT-SPI)
// finds of the window beyond Qt's own accessible widgets: the names and
// descriptions of the design table, the labels linked to the controls they
// name, the window as a frame, and the page control's tabs with their own
// states (selected, unavailable).
#include <string>
#include <unordered_map>

class QWidget;

namespace vorlant {

struct ControlDesign;

// Once per program, before the window's accessible objects are first asked for.
void installAccessibleFactory();

// Gives `widget`, built from `c`, the name, description and label link of the
// design; `byName` holds the controls built so far (the label that names a
// control stands before it in the table).
void describeControl(QWidget* widget, const ControlDesign& c,
                     const std::unordered_map<std::string, QWidget*>& byName);

} // namespace vorlant
