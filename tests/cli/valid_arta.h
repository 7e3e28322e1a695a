#pragma once
#include <string>

// fixtures/valid.xcf as Arta with the default corrections: the rows at and
// below 500 Hz keep their text, those above get the two-decimal text.
inline const std::string kValidArta = "* Arta calibration file\r\n"
                                      "* Microphone sensitivity 12.45 mV\r\n"
                                      "* Freq  dB   (Phase)\r\n"
                                      "20.00  -1.50\r\n"
                                      "100.00  -0.15\r\n"
                                      "1000.00  0.12\r\n"
                                      "10000.00  1.50\r\n";
