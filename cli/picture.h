#pragma once
// The picture of a conversion is drawn by vorlantxcf-plot, a Qt program
// installed beside this one, so that converting without a picture never
// loads Qt.
#include <string>

#include "convert/converter.h"

namespace vxcf::cli {

inline constexpr const char* kPlotProgram = "vorlantxcf-plot";

// Runs vorlantxcf-plot from the folder of this program's executable on
// `input` with the same choices, writing `picture`. Raises Error when the
// helper cannot be started or fails; the helper's own message has then
// already gone to standard error.
void drawPicture(const ConversionOptions& conversion, const std::string& input,
                 const std::string& picture);

// Where this program was started from (argv[0]): how the helper is found
// where the system does not name the running executable itself.
void rememberProgramPath(const char* argv0);

} // namespace vxcf::cli
