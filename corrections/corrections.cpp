#include "corrections/corrections.h"

#include <array>
#include <cmath>

#include "corrections/models.h"
#include "corrections/power.h"
#include "corrections/two_decimal.h"
#include "xcf/error.h"

namespace vxcf {
namespace {

using namespace models;

struct Mmf {
    double a, b, c, d;
};

struct MmfCurve {
    PhantomLoad item;
    Mmf curve;
};

// Every phantom item with a correction, next to its parameter set.
constexpr MmfCurve kMmfCurves[] = {
    {PhantomLoad::P48_6k8_OpenCircuit, {P48ocMMFa, P48ocMMFb, P48ocMMFc, P48ocMMFd}},
    {PhantomLoad::P48_6k8_Rin2k4, {P482k4MMFa, P482k4MMFb, P482k4MMFc, P482k4MMFd}},
    {PhantomLoad::P48_6k8_Rin680R, {P48680RMMFa, P48680RMMFb, P48680RMMFc, P48680RMMFd}},
    {PhantomLoad::P48_6k8_Rin330R, {P48330RMMFa, P48330RMMFb, P48330RMMFc, P48330RMMFd}},
    {PhantomLoad::P24_1k2_OpenCircuit, {P24ocMMFa, P24ocMMFb, P24ocMMFc, P24ocMMFd}},
    {PhantomLoad::P12_k68_OpenCircuit, {P12ocMMFa, P12ocMMFb, P12ocMMFc, P12ocMMFd}},
};

// The table above, indexed by item; the item without a curve maps to nothing.
constexpr std::array<const Mmf*, kPhantomLoadCount> curvesByItem() {
    std::array<const Mmf*, kPhantomLoadCount> byItem{};
    for (const MmfCurve& entry : kMmfCurves)
        byItem[static_cast<std::size_t>(entry.item)] = &entry.curve;
    return byItem;
}
constexpr std::array<const Mmf*, kPhantomLoadCount> kCurveOf = curvesByItem();

constexpr bool eachItemOnceButRin1k() {
    for (std::size_t i = 0; i < kPhantomLoadCount; ++i) {
        int count = 0;
        for (const MmfCurve& entry : kMmfCurves)
            count += static_cast<std::size_t>(entry.item) == i ? 1 : 0;
        if (count != (static_cast<PhantomLoad>(i) == PhantomLoad::P48_6k8_Rin1k ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(eachItemOnceButRin1k(), "every phantom item but Rin1k needs exactly one curve");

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
template <std::size_t N> double polynomial(const std::array<double, N>& c, double f) {
    double sum = finite(c[1] * f + c[0]);
    for (std::size_t i = 2; i < N; ++i) {
        const int power = static_cast<int>(i);
        const double p = powerRule(f, power);
        sum = finite(sum + finite(std::isinf(p) ? scaledTerm(c[i], f, power) : c[i] * p));
    }
    return sum;
}

} // namespace

bool hasMmfCurve(PhantomLoad item) {
    return kCurveOf[static_cast<std::size_t>(item)] != nullptr;
}

double phantomCorrection(PhantomLoad item, double f) {
    if (!hasMmfCurve(item)) return 0.0; // the calibration condition: nothing to correct
    const Mmf& m = *kCurveOf[static_cast<std::size_t>(item)];
    const double p = powerRule(f, m.d);
    const double numerator = m.c * p + m.b * m.a;
    const double denominator = p + m.b;
    return numerator / denominator;
}

double diffuseFieldPolynomial(double f) {
    return polynomial(std::array<double, 6>{PolyA, PolyB, PolyC, PolyD, PolyE, PolyF}, f);
}

double trv60Polynomial(double f) {
    return polynomial(std::array<double, 5>{POLYa2, POLYb2, POLYc2, POLYd2, POLYe2}, f);
}

double gx30Polynomial(double f) {
    return polynomial(std::array<double, 5>{PolyAG30, PolyBG30, PolyCG30, PolyDG30, PolyEG30}, f);
}

CorrectedMagnitude correctMagnitude(const CorrectionChoice& choice, double freq, double magn) {
    if (freq <= kThresholdHz) {
        // Phantom-power step; the field-type and windscreen steps leave these rows alone.
        if (!hasMmfCurve(choice.phantom)) return {};
        return {true, finite(magn + phantomCorrection(choice.phantom, freq))};
    }
    double magnO = magn;
    switch (choice.field) {
    case FieldType::Free:
        break;
    case FieldType::Diffuse:
        magnO = finite(diffuseFieldPolynomial(freq) + magn);
        break;
    case FieldType::Trv60:
        magnO = finite(trv60Polynomial(freq) + magn);
        break;
    }
    if (choice.protector == Protector::Gx30) return {true, finite(gx30Polynomial(freq) + magnO)};
    return {true, magnO};
}

} // namespace vxcf
