#pragma once
// The text of a text view as its lines, with a caret, edited where the
// caret stands: an edit changes the caret's line and, where lines split or
// join, moves the lines after it; it never copies or scans the whole text,
// so typing stays quick at 65,536 lines. UTF-16, as the view draws it and
// the system hands typed characters and the clipboard over: a caret column
// is an index into its line and never falls between the two halves of a
// surrogate pair, whatever bytes the text came from.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorlant::win32 {

constexpr bool isHighSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

class LineBuffer {
  public:
    // Replaces the text (CR LF, LF and CR each end a line); the caret goes to its start.
    void assign(std::wstring_view text);
    // The whole text, the lines joined by `separator`, and its length.
    std::wstring joined(std::wstring_view separator) const;
    std::size_t joinedLength(std::size_t separatorLength) const;

    std::size_t lineCount() const { return lines_.size(); }
    const std::wstring& line(std::size_t i) const { return lines_[i]; }
    // Units of the longest line: exact after assign(), a bound after edits.
    std::size_t longest() const { return longest_; }

    std::size_t row() const { return row_; }
    std::size_t column() const { return column_; }
    // Places the caret, kept inside the text and off the middle of a surrogate pair.
    void moveTo(std::size_t row, std::size_t column);
    // One character back or on, over the line ends.
    void left();
    void right();

    // Inserts `text` at the caret and moves past it; a line break in it splits the line.
    void insert(std::wstring_view text);
    // Removes the character before or after the caret, joining two lines at
    // a line's start or end; false where there is none.
    bool eraseBefore();
    bool eraseAfter();

  private:
    std::vector<std::wstring> lines_{std::wstring()};
    std::size_t longest_ = 0;
    std::size_t row_ = 0, column_ = 0;
};

} // namespace vorlant::win32
