#include "xcf/text_lines.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>

#include "xcf/error.h"

namespace vxcf {
namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 after its byte-order mark; an unpaired surrogate or an odd final
// byte becomes U+FFFD rather than failing the whole file.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2 + bytes.size() / 8);
    auto unit = [&](std::size_t i) -> char32_t {
        auto b0 = static_cast<unsigned char>(bytes[i]),
             b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(b0) << 8 | b1) : (char32_t(b1) << 8 | b0);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : u);
    }
    if (i < bytes.size()) appendUtf8(out, 0xFFFD);
    return out;
}

// The eight bytes at p as a number whose lowest byte is p[0], on any host.
// Compilers turn this into one load (with a byte swap where the host's order
// is the other one).
std::uint64_t firstByteLowest(const char* p) {
    const auto byte = [p](int i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    };
    return byte(0) | byte(1) | byte(2) | byte(3) | byte(4) | byte(5) | byte(6) | byte(7);
}

// The first CR or LF at or after p, or end. Eight bytes at a time: a byte
// equal to CR or LF becomes zero after the XOR, and the classic zero-byte
// test finds it without a branch per byte.
const char* findLineBreak(const char* p, const char* end) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    constexpr std::uint64_t lf = ones * '\n', cr = ones * '\r';
    while (end - p >= 8) {
        const std::uint64_t w = firstByteLowest(p);
        const std::uint64_t a = w ^ lf, b = w ^ cr;
        // The test may also flag a byte above a true match (the borrow runs
        // upwards), never one below it: the lowest flagged byte is the first
        // match, because the word's low byte is the first in memory.
        if (const std::uint64_t hits = ((a - ones) & ~a & highs) | ((b - ones) & ~b & highs))
            return p + std::countr_zero(hits) / 8;
        p += 8;
    }
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// Drops a UTF-8 byte-order mark, or turns UTF-16 named by its mark into UTF-8.
void decodeInPlace(std::string& bytes) {
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    else if (view.starts_with("\xFF\xFE"))
        bytes = utf16ToUtf8(view.substr(2), false);
    else if (view.starts_with("\xFE\xFF"))
        bytes = utf16ToUtf8(view.substr(2), true);
}

} // namespace

template <class Offset> void TextLines::split(std::vector<Span<Offset>>& spans) {
    const std::string_view text = this->text();
    const char* const base = text.data();
    const char* const end = base + text.size();
    // Generous: only the entries used are ever touched.
    spans.reserve(text.size() / 4 + 1);
    for (const char* p = base; p < end;) {
        const char* e = findLineBreak(p, end);
        spans.push_back({static_cast<Offset>(p - base), static_cast<Offset>(e - p)});
        if (e == end) break;
        p = e + ((*e == '\r' && e + 1 < end && e[1] == '\n') ? 2 : 1);
    }
}

void TextLines::splitAll() {
    if (text().size() < std::numeric_limits<std::uint32_t>::max()) {
        narrow_.emplace();
        split(*narrow_);
    } else {
        split(wide_);
    }
}

TextLines TextLines::fromBytes(std::string bytes) {
    TextLines lines;
    decodeInPlace(bytes);
    lines.owned_ = std::move(bytes);
    lines.splitAll();
    return lines;
}

TextLines TextLines::fromView(std::string_view bytes, std::shared_ptr<const void> keeper) {
    // UTF-16 has to be decoded into a text of its own; otherwise the view
    // is used as it stands, past a UTF-8 byte-order mark.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return fromBytes(std::string(bytes));
    TextLines lines;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    lines.view_ = bytes;
    lines.keeper_ = std::move(keeper);
    lines.viewed_ = true;
    lines.splitAll();
    return lines;
}

TextLines TextLines::fromFile(const std::filesystem::path& path) {
    auto fail = [&](int err) -> TextLines {
        // The name as the program's text carries it, UTF-8 on every system.
        const std::u8string name = path.u8string();
        throw Error("Unable to open file \"" + std::string(name.begin(), name.end()) +
                    "\": " + std::generic_category().message(err));
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail(EISDIR);
    // Opened by its path, not by a narrow name: on Windows that would pass
    // through the code page and miss a name beyond it.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail(errno ? errno : ENOENT);
    // Read in one piece where the size is known, then whatever follows.
    std::string bytes;
    if (auto size = std::filesystem::file_size(path, ec); !ec && size > 0) {
        bytes.resize(size);
        file.read(bytes.data(), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    char buffer[1 << 14];
    while (file.read(buffer, static_cast<std::streamsize>(sizeof buffer)) || file.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
    if (file.bad()) return fail(errno ? errno : EIO);
    return fromBytes(std::move(bytes));
}

std::string TextLines::joined(std::string_view separator) const {
    std::string out;
    out.reserve(text().size() + size() * separator.size());
    for (std::size_t i = 0; i < size(); ++i) {
        if (i) out += separator;
        out += line(i);
    }
    return out;
}

} // namespace vxcf
