#pragma once
class QFont;
class QWidget;
class TOutputFileFormat;

namespace vorlant {

struct WindowControls;

// Creates every control of the window with its name, caption, items,
// default selection, bounds and font.
void buildWindow(TOutputFileFormat& w);

// A new page of PageControl2, its tab caption the page's name.
QWidget* addPage(WindowControls& w, const char* name);

// The pages of PageControl2.
void buildOptionPages(WindowControls& w); // CalFileFormat, CalCorrection
void buildDataPages(WindowControls& w);   // FILEview, micIDENT, micCAPSULE

// The font of the option groups and the group boxes of the pages.
QFont groupFont();

} // namespace vorlant
