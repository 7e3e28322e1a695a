#pragma once
#include <string>
#include <string_view>

#include "corrections/choices.h"

namespace vxcf {

// Frequencies at or below this get the phantom-power correction, above it
// the field-type and windscreen corrections.
inline constexpr double kThresholdHz = 500.0;

// The phantom-power correction in dB at frequency f for an item with an MMF
// curve (every item but P48_6k8_Rin1k, which gives 0).
double phantomCorrection(PhantomLoad item, double f);
bool hasMmfCurve(PhantomLoad item);

// The field-type and windscreen polynomials in f, summed in their stated
// order; the caller adds the magnitude last.
double diffuseFieldPolynomial(double f);
double trv60Polynomial(double f);
double gx30Polynomial(double f);

// The magnitude of one row after all three correction steps: either the
// file's own text stands or the corrected value is written with two
// decimals. Raises "Invalid floating point operation" or "Floating point overflow".
struct CorrectedMagnitude {
    bool corrected = false; // false: the file's own text stands
    double value = 0.0;     // the corrected value when `corrected`
};
CorrectedMagnitude correctMagnitude(const CorrectionChoice& choice, double freq, double magn);

} // namespace vxcf
