#pragma once
// The response plot drawn with GDI: the file's magnitude and the converted
// one over a logarithmic frequency axis, the part of the plane the plot's
// data says to show at first (20 Hz to 20 kHz), the legend and the note;
// before the first conversion a hint.
#include <windows.h>

namespace vorlant {
struct PlotData;
}

namespace vorlant::win32 {

inline constexpr wchar_t kPlotViewClass[] = L"VorlantXCF.PlotView";
void registerPlotViewClass();

void setPlotData(HWND view, const PlotData& data);

} // namespace vorlant::win32
