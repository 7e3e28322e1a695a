#pragma once
// The message of the engine error a call raises, or "no error".
#include <string>

#include "xcf/error.h"

namespace vxcf::test {

inline std::string errorOf(auto&& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace vxcf::test
