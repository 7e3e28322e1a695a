#pragma once
// A text file as the list of its lines, decoded to UTF-8.
#include <cstddef>
#include <filesystem>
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

    std::size_t size() const noexcept { return spans_.size(); }
    bool empty() const noexcept { return spans_.empty(); }

    // Line i, or the empty text when i is past the end.
    std::string_view line(std::size_t i) const noexcept {
        if (i >= spans_.size()) return {};
        return std::string_view(text_).substr(spans_[i].offset, spans_[i].length);
    }

    // All lines joined with `separator` between them (for a text view).
    std::string joined(std::string_view separator) const;

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    std::string text_;
    std::vector<Span> spans_;
};

} // namespace vxcf
