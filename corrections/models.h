#pragma once
// The constants of the correction models.

namespace vxcf::models {

// MMF curves of the phantom-power load: correction(f) = (c f^d + a b) / (f^d + b).
inline constexpr double P48ocMMFa = 4.022498, P48ocMMFb = 16.047772, P48ocMMFc = 0.00093,
                        P48ocMMFd = 1.857921;
inline constexpr double P482k4MMFa = 4.460308, P482k4MMFb = 3.043961, P482k4MMFc = -0.002692,
                        P482k4MMFd = 1.807004;
inline constexpr double P48680RMMFa = -0.894814, P48680RMMFb = 0.13337, P48680RMMFc = 0.029827,
                        P48680RMMFd = 0.257622;
inline constexpr double P48330RMMFa = -1.534777, P48330RMMFb = 246.06153, P48330RMMFc = -0.008736,
                        P48330RMMFd = 2.296362;
inline constexpr double P24ocMMFa = 0.650387, P24ocMMFb = 8.262442, P24ocMMFc = -0.000562,
                        P24ocMMFd = 1.053669;
inline constexpr double P12ocMMFa = -3.131652, P12ocMMFb = 12.434841, P12ocMMFc = 0.043622,
                        P12ocMMFd = 2.071338;

// Diffuse field, fifth order in f.
inline constexpr double PolyA = 0.0707, PolyB = 2.02e-05, PolyC = -9.86e-08, PolyD = 9.93e-12,
                        PolyE = -4.64e-16, PolyF = 8.05e-21;

// TRV60 field adapter, fourth order in f.
inline constexpr double POLYa2 = -0.1934149021049425, POLYb2 = 0.0005718351212970706,
                        POLYc2 = -3.326835383485963e-08, POLYd2 = -3.165686324701649e-12,
                        POLYe2 = 8.822623541692045e-17;

// GX-30 windscreen: a straight line kept in polynomial form; the zero
// coefficients are evaluated like the others.
inline constexpr double PolyAG30 = 0.07649, PolyBG30 = -8.9e-05, PolyCG30 = 0.0, PolyDG30 = 0.0,
                        PolyEG30 = 0.0;

} // namespace vxcf::models
