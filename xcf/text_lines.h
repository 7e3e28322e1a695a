#pragma once
// A text file as the list of its lines, decoded to UTF-8.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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

    // The same over bytes kept elsewhere, such as a mapped file: `keeper`
    // holds them for as long as any copy of the lines lives, and the byte
    // after them must be readable and NUL.
    static TextLines fromView(std::string_view bytes, std::shared_ptr<const void> keeper);

    // Reads the whole file; raises Error naming the file when it cannot.
    static TextLines fromFile(const std::filesystem::path& path);

    std::size_t size() const noexcept { return narrow_ ? narrow_->size() : wide_.size(); }
    bool empty() const noexcept { return size() == 0; }

    // Line i, or the empty text when i is past the end. In memory every line
    // is followed by its CR or LF, or by the NUL after the text.
    std::string_view line(std::size_t i) const noexcept {
        if (i >= size()) return {};
        const char* const base = viewed_ ? view_.data() : owned_.data();
        if (narrow_) return {base + (*narrow_)[i].offset, (*narrow_)[i].length};
        return {base + wide_[i].offset, wide_[i].length};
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
    void splitAll();
    std::string_view text() const noexcept { return viewed_ ? view_ : std::string_view(owned_); }

    // The text is either owned, or a view of bytes that `keeper_` holds.
    std::string owned_;
    std::string_view view_;
    std::shared_ptr<const void> keeper_;
    bool viewed_ = false;
    std::optional<std::vector<Span<std::uint32_t>>> narrow_;
    std::vector<Span<std::size_t>> wide_;
};

} // namespace vxcf
