#pragma once
// A text file as the list of its lines, decoded to UTF-8.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxcf {

class TextLines {
  public:
    TextLines() = default;

    // Decodes UTF-8, or UTF-16 LE/BE when a byte-order mark names it (the
    // mark is dropped), and splits at CR LF, lone LF and lone CR. A line break
    // at the very end adds no line.
    static TextLines fromBytes(std::string bytes);

    // Reads the whole file; raises Error naming the file when it cannot.
    static TextLines fromFile(const std::filesystem::path& path);

    std::size_t size() const noexcept { return narrow_ ? narrow_->size() : wide_.size(); }
    bool empty() const noexcept { return size() == 0; }

    // Line i, or the empty text when i is past the end. In memory every line
    // is followed by its CR or LF, or by the NUL after the text.
    std::string_view line(std::size_t i) const noexcept {
        if (i >= size()) return {};
        if (narrow_)
            return std::string_view(text_).substr((*narrow_)[i].offset, (*narrow_)[i].length);
        return std::string_view(text_).substr(wide_[i].offset, wide_[i].length);
    }

    // All lines joined with `separator` between them (for a text view).
    std::string joined(std::string_view separator) const;

  private:
    template <class Offset> struct Span {
        Offset offset;
        Offset length;
    };
    // Texts under 4 GiB keep 8 bytes a line instead of 16: half the memory
    // for the line table of a large file.
    template <class Offset> void split(std::vector<Span<Offset>>& spans);

    std::string text_;
    std::optional<std::vector<Span<std::uint32_t>>> narrow_;
    std::vector<Span<std::size_t>> wide_;
};

} // namespace vxcf
