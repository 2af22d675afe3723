#pragma once
// A strict JSON reader for the common case, a well-formed scene file: it accepts exactly what
// nlohmann/json's parser accepts (RFC 8259, UTF-8 checked, a leading byte-order mark skipped)
// and hands the same events to a handler, several times faster. On anything it does not accept,
// or a number it cannot hold exactly as nlohmann would, it stops and returns false without a
// message; the caller then reads the text again with nlohmann/json for its error and position.
//
// Handler: null(), boolean(bool), integer(int64_t), unsignedInteger(uint64_t), number(double),
// string(std::string_view), key(std::string_view), startObject(), endObject(), startArray(),
// endArray(). Strings are decoded; the view lasts only for the call.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace nd {

namespace jsonscan {

// Bytes that end a run of plain string characters: '"', '\\', control characters and any
// byte of a multi-byte UTF-8 sequence.
inline bool plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

inline int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    template <class Handler>
    bool run(Handler& h) {
        if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || std::string_view(p_, 3) != "\xEF\xBB\xBF") return false;
            p_ += 3;
        }
        // One entry per open container: true for an object.
        std::vector<bool> open;
        skipSpace();
        for (;;) {
            if (!value(h, open)) return false;
            // After a value: close containers, or go on to the next element or member.
            for (;;) {
                skipSpace();
                if (open.empty()) return p_ == end_;
                if (p_ == end_) return false;
                const char c = *p_++;
                if (c == ',') {
                    skipSpace();
                    if (open.back() && !key(h)) return false;
                    break;
                }
                if (c != (open.back() ? '}' : ']')) return false;
                open.back() ? h.endObject() : h.endArray();
                open.pop_back();
            }
        }
    }

private:
    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool literal(std::string_view word) {
        if (std::size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // One value; an opened container leaves its first element or member to the caller's loop
    // (an empty one is closed here and counts as a whole value).
    template <class Handler>
    bool value(Handler& h, std::vector<bool>& open) {
        for (;;) {
            if (p_ == end_) return false;
            switch (*p_) {
                case '{':
                case '[': {
                    const bool object = *p_++ == '{';
                    object ? h.startObject() : h.startArray();
                    skipSpace();
                    if (p_ != end_ && *p_ == (object ? '}' : ']')) {
                        ++p_;
                        object ? h.endObject() : h.endArray();
                        return true;
                    }
                    open.push_back(object);
                    if (object && !key(h)) return false;
                    continue;
                }
                case '"': {
                    std::string_view s;
                    if (!string(s)) return false;
                    h.string(s);
                    return true;
                }
                case 't':
                    if (!literal("true")) return false;
                    h.boolean(true);
                    return true;
                case 'f':
                    if (!literal("false")) return false;
                    h.boolean(false);
                    return true;
                case 'n':
                    if (!literal("null")) return false;
                    h.null();
                    return true;
                default: return number(h);
            }
        }
    }

    // `"key"` `:` and the space before the value.
    template <class Handler>
    bool key(Handler& h) {
        std::string_view k;
        if (p_ == end_ || *p_ != '"' || !string(k)) return false;
        h.key(k);
        skipSpace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        skipSpace();
        return true;
    }

    // A string at '"'. Without escapes the view points into the text, otherwise into scratch_.
    bool string(std::string_view& out) {
        const char* start = ++p_;
        while (p_ != end_ && plain(static_cast<unsigned char>(*p_))) ++p_;
        if (p_ != end_ && *p_ == '"') {
            out = std::string_view(start, std::size_t(p_++ - start));
            return true;
        }
        scratch_.assign(start, p_);
        for (;;) {
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                out = scratch_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c >= 0x80) {
                if (!utf8()) return false;
            } else {
                scratch_ += char(c);
                ++p_;
            }
        }
    }

    bool hex4(std::uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(*p_++);
            if (d < 0) return false;
            out = out * 16 + std::uint32_t(d);
        }
        return true;
    }

    bool escape() {
        ++p_;
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': scratch_ += '"'; return true;
            case '\\': scratch_ += '\\'; return true;
            case '/': scratch_ += '/'; return true;
            case 'b': scratch_ += '\b'; return true;
            case 'f': scratch_ += '\f'; return true;
            case 'n': scratch_ += '\n'; return true;
            case 'r': scratch_ += '\r'; return true;
            case 't': scratch_ += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low surrogate alone
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(scratch_, cp);
        return true;
    }

    // One multi-byte UTF-8 character, checked as RFC 3629 allows it.
    bool utf8() {
        const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char b0 = byte(0);
        int n = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            n = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            n = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            n = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (end_ - p_ < n) return false;
        if (byte(1) < lo || byte(1) > hi) return false;
        for (int i = 2; i < n; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        scratch_.append(p_, std::size_t(n));
        p_ += n;
        return true;
    }

    template <class Handler>
    bool number(Handler& h) {
        const char* start = p_;
        const auto digits = [&] {
            const char* from = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ != from;
        };
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (!digits()) {
            return false;
        }
        bool isFloat = false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!digits()) return false;
            isFloat = true;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return false;
            isFloat = true;
        }
        if (!isFloat) {
            // A whole number too big for 64 bits becomes a float, as nlohmann/json reads it.
            if (negative) {
                std::int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    h.integer(v);
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    h.unsignedInteger(v);
                    return true;
                }
            }
        }
        // Overflow and underflow are left to nlohmann/json (an error, or its own rounding).
        double d = 0;
        const auto [end, ec] = std::from_chars(start, p_, d);
        if (ec != std::errc() || end != p_) return false;
        h.number(d);
        return true;
    }

    const char* p_;
    const char* end_;
    std::string scratch_;
};

}  // namespace jsonscan

template <class Handler>
bool scanJson(std::string_view text, Handler& handler) {
    return jsonscan::Scanner(text).run(handler);
}

}  // namespace nd
