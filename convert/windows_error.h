#pragma once
// Windows builds only: a system error code (GetLastError) as the errno value
// whose text the program shows for the same trouble on every system.

namespace vxcf::detail {

int errnoFromWindows(unsigned long code);

} // namespace vxcf::detail
