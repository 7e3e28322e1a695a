#pragma once
// The constants of the correction models, under the names of the design
// they come from. Each is the double nearest to the decimal written. In
// every model f is the row's frequency in Hz and the result a correction in
// dB that is added to the row's magnitude. Which item takes which constants
// is model_table.h; a new item may keep its coefficients there, in its own
// array, rather than add names here.

namespace vxcf::models {

// Phantom-power load, rows at or below kThresholdHz: one MMF curve per
// phantom item (PhantomLoad), correction(f) = (c f^d + b a) / (f^d + b),
// with f^d from powerRule. It starts at a dB at 0 Hz and tends to c dB; b
// (in Hz^d) places the midpoint at f = b^(1/d). The item <-> parameter-set
// association is the table kMmfCurves in model_table.h.

// Item P48_6k8_OpenCircuit: 48 V through 6k8, open circuit.
inline constexpr double P48ocMMFa = 4.022498, P48ocMMFb = 16.047772, P48ocMMFc = 0.00093,
                        P48ocMMFd = 1.857921;
// Item P48_6k8_Rin2k4: 48 V through 6k8 into 2.4 kOhm.
inline constexpr double P482k4MMFa = 4.460308, P482k4MMFb = 3.043961, P482k4MMFc = -0.002692,
                        P482k4MMFd = 1.807004;
// Item P48_6k8_Rin680R: 48 V through 6k8 into 680 Ohm.
inline constexpr double P48680RMMFa = -0.894814, P48680RMMFb = 0.13337, P48680RMMFc = 0.029827,
                        P48680RMMFd = 0.257622;
// Item P48_6k8_Rin330R: 48 V through 6k8 into 330 Ohm.
inline constexpr double P48330RMMFa = -1.534777, P48330RMMFb = 246.06153, P48330RMMFc = -0.008736,
                        P48330RMMFd = 2.296362;
// Item P24_1k2_OpenCircuit: 24 V through 1k2, open circuit.
inline constexpr double P24ocMMFa = 0.650387, P24ocMMFb = 8.262442, P24ocMMFc = -0.000562,
                        P24ocMMFd = 1.053669;
// Item P12_k68_OpenCircuit: 12 V through 680 Ohm, open circuit.
inline constexpr double P12ocMMFa = -3.131652, P12ocMMFb = 12.434841, P12ocMMFc = 0.043622,
                        P12ocMMFd = 2.071338;
// (Item P48_6k8_Rin1k is the calibration condition itself and has no curve.)

// Field type Diffuse, rows above kThresholdHz: fifth order in f,
// D(f) = (PolyB f + PolyA) + PolyC f^2 + PolyD f^3 + PolyE f^4 + PolyF f^5,
// summed in this order (kFieldPolynomials). Coefficient of f^i in dB/Hz^i.
inline constexpr double PolyA = 0.0707, PolyB = 2.02e-05, PolyC = -9.86e-08, PolyD = 9.93e-12,
                        PolyE = -4.64e-16, PolyF = 8.05e-21;

// Field type Trv60 (the TRV60 field adapter), rows above kThresholdHz:
// fourth order in f, T(f) = (POLYb2 f + POLYa2) + POLYc2 f^2 + POLYd2 f^3 +
// POLYe2 f^4 (kFieldPolynomials). Coefficient of f^i in dB/Hz^i.
inline constexpr double POLYa2 = -0.1934149021049425, POLYb2 = 0.0005718351212970706,
                        POLYc2 = -3.326835383485963e-08, POLYd2 = -3.165686324701649e-12,
                        POLYe2 = 8.822623541692045e-17;

// Protector Gx30 (the GX-30 windscreen), rows above kThresholdHz, added on
// top of the field-type result: G(f) = (PolyBG30 f + PolyAG30) + PolyCG30 f^2
// + PolyDG30 f^3 + PolyEG30 f^4 (kProtectorPolynomials), a straight line kept in
// polynomial form; the zero coefficients are evaluated like the others.
// Coefficient of f^i in dB/Hz^i.
inline constexpr double PolyAG30 = 0.07649, PolyBG30 = -8.9e-05, PolyCG30 = 0.0, PolyDG30 = 0.0,
                        PolyEG30 = 0.0;

} // namespace vxcf::models
