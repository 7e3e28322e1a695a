#include "corrections/corrections.h"

#include <array>
#include <cmath>
#include <optional>

#include "corrections/model_table.h"
#include "corrections/power.h"
#include "corrections/two_decimal.h"
#include "xcf/error.h"

namespace vxcf {
namespace {

// A value that does not fit a double is an error, never an infinity in the file.
double finite(double value) {
    if (std::isnan(value)) throw Error("Invalid floating point operation");
    if (std::isinf(value)) throw Error("Floating point overflow");
    return value;
}

// c f^i where f^i alone leaves the double range: the power is taken on the
// fraction of f and its binary exponent applied last, so a small coefficient
// still gives a finite term.
double scaledTerm(double c, double f, int i) {
    if (c == 0.0) return 0.0;
    int exp2 = 0;
    const double fraction = std::frexp(f, &exp2);
    return std::ldexp(c * powerRule(fraction, i), exp2 * i);
}

// (c1 f + c0) + c2 f^2 + c3 f^3 + ..., in this order of summation.
double polynomial(Coefficients c, double f) {
    double sum = finite(c[1] * f + c[0]);
    for (std::size_t i = 2; i < c.size(); ++i) {
        const int power = static_cast<int>(i);
        const double p = powerRule(f, power);
        sum = finite(sum + finite(std::isinf(p) ? scaledTerm(c[i], f, power) : c[i] * p));
    }
    return sum;
}

const MmfCurve* curveOf(PhantomLoad item) {
    const std::optional<MmfCurve>& curve = kMmfCurves[static_cast<std::size_t>(item)].curve;
    return curve ? &*curve : nullptr;
}
Coefficients fieldPolynomial(FieldType item) {
    return kFieldPolynomials[static_cast<std::size_t>(item)].polynomial;
}
Coefficients protectorPolynomial(Protector item) {
    return kProtectorPolynomials[static_cast<std::size_t>(item)].polynomial;
}

} // namespace

bool hasMmfCurve(PhantomLoad item) {
    return curveOf(item) != nullptr;
}

double phantomCorrection(PhantomLoad item, double f) {
    const MmfCurve* m = curveOf(item);
    if (!m) return 0.0; // the calibration condition: nothing to correct
    const double p = powerRule(f, m->d);
    const double numerator = m->c * p + m->b * m->a;
    const double denominator = p + m->b;
    return numerator / denominator;
}

double fieldCorrection(FieldType item, double f) {
    const Coefficients c = fieldPolynomial(item);
    return c.empty() ? 0.0 : polynomial(c, f);
}

double protectorCorrection(Protector item, double f) {
    const Coefficients c = protectorPolynomial(item);
    return c.empty() ? 0.0 : polynomial(c, f);
}

CorrectedMagnitude correctMagnitude(const CorrectionChoice& choice, double freq, double magn) {
    if (freq <= kThresholdHz) {
        // Phantom-power step; the field-type and windscreen steps leave these rows alone.
        if (!hasMmfCurve(choice.phantom)) return {};
        return {true, finite(magn + phantomCorrection(choice.phantom, freq))};
    }
    // An item without a model leaves the magnitude as it is, not even adding 0.
    double magnO = magn;
    if (const Coefficients c = fieldPolynomial(choice.field); !c.empty())
        magnO = finite(polynomial(c, freq) + magn);
    if (const Coefficients c = protectorPolynomial(choice.protector); !c.empty())
        magnO = finite(polynomial(c, freq) + magnO);
    return {true, magnO};
}

} // namespace vxcf
