#pragma once
// Which model each correction item applies: one row per item of FieldType,
// Protector and PhantomLoad, in the enum's order, the item without a
// correction included (its row names no model). The build stops on a
// missing, extra or misplaced row, so a new item cannot reach a conversion
// without its model. correctMagnitude reads these rows and nothing else.
// The models' constants are those of models.h, under their design names; a
// new item may instead write its coefficients (or curve) as numbers in its
// own array of `detail` below, so that its model is this file's row alone.
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "corrections/choices.h"
#include "corrections/models.h"

namespace vxcf {

// An MMF curve: correction(f) = (c f^d + b a) / (f^d + b), in dB (models.h).
struct MmfCurve {
    double a, b, c, d;
};

// A polynomial's coefficients, of f^0 first, in dB/Hz^i; empty: no correction.
using Coefficients = std::span<const double>;

struct FieldModel {
    FieldType item;
    Coefficients polynomial;
};
struct ProtectorModel {
    Protector item;
    Coefficients polynomial;
};
// The curve is held by value: a pointer's test against null is not a
// constant expression under UBSan's null checks in g++.
struct PhantomModel {
    PhantomLoad item;
    std::optional<MmfCurve> curve; // none: no correction
};

namespace detail {
using namespace models;
// One array per item with a model: the named constants of models.h, or the
// numbers themselves for an item that has no names there.
inline constexpr double kDiffuse[] = {PolyA, PolyB, PolyC, PolyD, PolyE, PolyF};
inline constexpr double kTrv60[] = {POLYa2, POLYb2, POLYc2, POLYd2, POLYe2};
inline constexpr double kGx30[] = {PolyAG30, PolyBG30, PolyCG30, PolyDG30, PolyEG30};
inline constexpr MmfCurve kP48oc{P48ocMMFa, P48ocMMFb, P48ocMMFc, P48ocMMFd};
inline constexpr MmfCurve kP482k4{P482k4MMFa, P482k4MMFb, P482k4MMFc, P482k4MMFd};
inline constexpr MmfCurve kP48680R{P48680RMMFa, P48680RMMFb, P48680RMMFc, P48680RMMFd};
inline constexpr MmfCurve kP48330R{P48330RMMFa, P48330RMMFb, P48330RMMFc, P48330RMMFd};
inline constexpr MmfCurve kP24oc{P24ocMMFa, P24ocMMFb, P24ocMMFc, P24ocMMFd};
inline constexpr MmfCurve kP12oc{P12ocMMFa, P12ocMMFb, P12ocMMFc, P12ocMMFd};
} // namespace detail

inline constexpr auto kFieldPolynomials = std::to_array<FieldModel>({
    {FieldType::Free, {}},
    {FieldType::Diffuse, detail::kDiffuse},
    {FieldType::Trv60, detail::kTrv60},
});

inline constexpr auto kProtectorPolynomials = std::to_array<ProtectorModel>({
    {Protector::None, {}},
    {Protector::Gx30, detail::kGx30},
});

inline constexpr auto kMmfCurves = std::to_array<PhantomModel>({
    {PhantomLoad::P48_6k8_OpenCircuit, detail::kP48oc},
    {PhantomLoad::P48_6k8_Rin2k4, detail::kP482k4},
    {PhantomLoad::P48_6k8_Rin1k, std::nullopt}, // the calibration condition itself
    {PhantomLoad::P48_6k8_Rin680R, detail::kP48680R},
    {PhantomLoad::P48_6k8_Rin330R, detail::kP48330R},
    {PhantomLoad::P24_1k2_OpenCircuit, detail::kP24oc},
    {PhantomLoad::P12_k68_OpenCircuit, detail::kP12oc},
});

namespace detail {

// Row i is item i, for every item of the enum and no more.
template <class Enum, class Row, std::size_t N>
constexpr bool rowPerItem(const std::array<Row, N>& rows) {
    if (N != itemCount<Enum>) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].item) != i) return false;
    return true;
}

// A polynomial has at least its constant and linear terms, or is empty.
template <class Row, std::size_t N>
constexpr bool polynomialsSound(const std::array<Row, N>& rows) {
    for (const Row& row : rows)
        if (row.polynomial.size() == 1) return false;
    return true;
}

} // namespace detail

static_assert(detail::rowPerItem<FieldType>(kFieldPolynomials) &&
                  detail::polynomialsSound(kFieldPolynomials),
              "kFieldPolynomials: one row per FieldType item, in the enum's order");
static_assert(detail::rowPerItem<Protector>(kProtectorPolynomials) &&
                  detail::polynomialsSound(kProtectorPolynomials),
              "kProtectorPolynomials: one row per Protector item, in the enum's order");
static_assert(detail::rowPerItem<PhantomLoad>(kMmfCurves),
              "kMmfCurves: one row per PhantomLoad item, in the enum's order");

// The exponents d of the curves, in table order (the powers the corrections take).
inline constexpr auto kMmfExponents = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const PhantomModel& row : kMmfCurves)
            if (row.curve) ++n;
        return n;
    }();
    std::array<double, count> exponents{};
    std::size_t n = 0;
    for (const PhantomModel& row : kMmfCurves)
        if (row.curve) exponents[n++] = row.curve->d;
    return exponents;
}();

} // namespace vxcf
