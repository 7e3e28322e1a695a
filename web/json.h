#pragma once
// The replies of the page's module (engine_api.cpp, window_api.cpp) as JSON.
#include <string>
#include <string_view>
#include <utility>

namespace vorlant::web {

// A JSON text written piece by piece; commas are the caller's.
class Json {
  public:
    Json& raw(std::string_view s) {
        out_ += s;
        return *this;
    }
    Json& str(std::string_view s) {
        static constexpr char hex[] = "0123456789abcdef";
        out_ += '"';
        for (char c : s) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (u < 0x20) {
                out_ += "\\u00";
                out_ += hex[u >> 4];
                out_ += hex[u & 15];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        return *this;
    }
    Json& key(std::string_view k) {
        if (!out_.empty() && out_.back() != '{' && out_.back() != '[') out_ += ',';
        str(k);
        out_ += ':';
        return *this;
    }
    Json& num(long long n) { return raw(std::to_string(n)); }
    Json& boolean(bool b) { return raw(b ? "true" : "false"); }
    template <class Items, class Write> Json& list(const Items& items, Write write) {
        out_ += '[';
        bool first = true;
        for (const auto& item : items) {
            if (!first) out_ += ',';
            first = false;
            write(*this, item);
        }
        out_ += ']';
        return *this;
    }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

} // namespace vorlant::web
