#pragma once
// The correction choices, numbered as the items of their option groups.
// Each enum ends in `Count`, which is no item: the number of items, which
// every table of items is checked against (itemCount).
#include <cstddef>

namespace vxcf {

enum class FieldType { Free = 0, Diffuse = 1, Trv60 = 2, Count };
enum class Protector { None = 0, Gx30 = 1, Count };
enum class PhantomLoad {
    P48_6k8_OpenCircuit = 0,
    P48_6k8_Rin2k4 = 1,
    P48_6k8_Rin1k = 2, // the calibration condition itself: no correction
    P48_6k8_Rin680R = 3,
    P48_6k8_Rin330R = 4,
    P24_1k2_OpenCircuit = 5,
    P12_k68_OpenCircuit = 6,
    Count
};

// The number of items of an option enum: its trailing `Count`.
template <class Enum>
inline constexpr std::size_t itemCount = static_cast<std::size_t>(Enum::Count);

struct CorrectionChoice {
    FieldType field = FieldType::Free;
    Protector protector = Protector::None;
    PhantomLoad phantom = PhantomLoad::P48_6k8_Rin1k;
};

} // namespace vxcf
