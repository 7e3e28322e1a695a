#pragma once
// The warnings about the last saved file, what reading programs may trip on:
// listed on the PLOT page under the chart, and counted by a mark in the free
// space of the header band that opens that page. Nothing shows without them.
#include <QString>

class TOutputFileFormat;

namespace vxcf {
struct ResultCheck;
}

namespace vorlant {

// Adds `buWarnings` (the mark) and `laWarnings` (the list) to the window, hidden.
void buildWarnings(TOutputFileFormat& w);

// Shows the warnings of a saved conversion, or hides both when there are none.
void showWarnings(TOutputFileFormat& w, const vxcf::ResultCheck& check);

// The list's text: one line per warning, then the programs that read the layout.
QString warningsText(const vxcf::ResultCheck& check);

} // namespace vorlant
