#include "xcf/text_lines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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
        auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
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

std::string decoded(std::string bytes) {
    auto starts = [&](std::string_view bom) { return bytes.compare(0, bom.size(), bom) == 0; };
    if (starts("\xEF\xBB\xBF")) return bytes.erase(0, 3);
    if (starts("\xFF\xFE")) return utf16ToUtf8(std::string_view(bytes).substr(2), false);
    if (starts("\xFE\xFF")) return utf16ToUtf8(std::string_view(bytes).substr(2), true);
    return bytes;
}

} // namespace

TextLines TextLines::fromBytes(std::string bytes) {
    TextLines lines;
    lines.text_ = decoded(std::move(bytes));
    const std::string& t = lines.text_;
    const std::size_t n = t.size();
    lines.spans_.reserve(n / 24 + 1);
    std::size_t start = 0;
    const char* base = t.data();
    while (start < n) {
        std::size_t end = start;
        while (end < n && base[end] != '\n' && base[end] != '\r') ++end;
        lines.spans_.push_back({start, end - start});
        if (end == n) break;
        start = end + ((base[end] == '\r' && end + 1 < n && base[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

TextLines TextLines::fromFile(const std::filesystem::path& path) {
    auto fail = [&](int err) -> TextLines {
        throw Error("Unable to open file \"" + path.string() + "\": " +
                    std::generic_category().message(err));
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail(EISDIR);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return fail(errno);
    std::string bytes;
    if (auto size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(size);
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) return fail(errno ? errno : EIO);
    return fromBytes(std::move(bytes));
}

std::string TextLines::joined(std::string_view separator) const {
    std::string out;
    out.reserve(text_.size() + spans_.size() * separator.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (i) out += separator;
        out.append(text_, spans_[i].offset, spans_[i].length);
    }
    return out;
}

} // namespace vxcf
