#pragma once
#include <string>
#include <string_view>

#include "corrections/choices.h"

namespace vxcf {

// Frequencies at or below this get the phantom-power correction, above it
// the field-type and windscreen corrections.
inline constexpr double kThresholdHz = 500.0;

// The models of each item are the rows of corrections/model_table.h.
// The phantom-power correction in dB at frequency f: the item's MMF curve,
// 0 for the item without one (P48_6k8_Rin1k).
double phantomCorrection(PhantomLoad item, double f);
bool hasMmfCurve(PhantomLoad item);

// The field-type and windscreen corrections in dB at f: the item's
// polynomial, summed in its stated order (0 for an item without one); the
// caller adds the magnitude last.
double fieldCorrection(FieldType item, double f);
double protectorCorrection(Protector item, double f);

// The magnitude of one row after all three correction steps: either the
// file's own text stands or the corrected value is written with two
// decimals. Raises "Invalid floating point operation" or "Floating point overflow".
struct CorrectedMagnitude {
    bool corrected = false; // false: the file's own text stands
    double value = 0.0;     // the corrected value when `corrected`
};
CorrectedMagnitude correctMagnitude(const CorrectionChoice& choice, double freq, double magn);

} // namespace vxcf
