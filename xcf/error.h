#pragma once
// The one error type of the engine. Its message is the text the user sees,
// exactly as it stands; the line number lets a command-line caller point at
// the row at fault without changing that text.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vxcf {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message, std::size_t line = 0)
        : std::runtime_error(message), line_(line) {}

    // 1-based line of the source file at fault; 0 when the error belongs to no line.
    std::size_t line() const noexcept { return line_; }

  private:
    std::size_t line_;
};

} // namespace vxcf
