// ReadJson's own reader (see QuickReadJson in engine/Json.h).
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/Json.h"

namespace engine {

namespace {

/// Reads values straight into their place in the result; every "false" means "let the library
/// read this text", never a verdict on it.
/// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kJsonPlainByte = [] {
  std::array<bool, 256> t{};
  for (int c = 0x20; c < 0x80; ++c) t[std::size_t(c)] = c != '"' && c != '\\';
  return t;
}();

template <class J>
class QuickJsonReader {
 public:
  QuickJsonReader(std::string_view text, int maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

  bool Whole(J& out) {
    SkipSpace();  // a byte-order mark is not space: the library reads such text
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;  // a NUL ends the library's input: what follows it is left to the library too
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Value(J& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        if (!Literal("true", 4)) return false;
        out = true;
        return true;
      case 'f':
        if (!Literal("false", 5)) return false;
        out = false;
        return true;
      case 'n':
        if (!Literal("null", 4)) return false;
        out = nullptr;
        return true;
      default:
        return Number(out);
    }
  }

  bool Literal(const char* word, std::size_t n) {
    if (std::size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
    p_ += n;
    return true;
  }

  // The parser's own order: the key's slot is made (or found: a later duplicate overwrites the
  // value but keeps the first one's place) before its value is read.
  bool Object(J& out, int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    out = J(J::value_t::object);
    auto& members = *out.template get_ptr<typename J::object_t*>();
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    while (true) {
      if (p_ == end_ || *p_ != '"') return false;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      if (!Value(members[std::move(key)], depth)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipSpace();
    }
  }

  bool Array(J& out, int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    out = J(J::value_t::array);
    auto& items = *out.template get_ptr<typename J::array_t*>();
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    // Room for four at once: most lists are points and colours, which grew item by item in three
    // allocations.
    items.reserve(4);
    while (true) {
      items.emplace_back();
      if (!Value(items.back(), depth)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipSpace();
    }
  }

  // Runs of plain bytes are copied at once; escapes are decoded as the library decodes them.
  bool String(std::string& s) {
    ++p_;
    const char* run = p_;
    while (p_ != end_) {
      while (p_ != end_ && kJsonPlainByte[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) break;
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        s.append(run, std::size_t(p_ - run));
        ++p_;
        return true;
      }
      if (c == '\\') {
        s.append(run, std::size_t(p_ - run));
        if (!Escape(s)) return false;
        run = p_;
      } else if (c < 0x20) {
        return false;  // a control character must be escaped
      } else if (!Utf8()) {
        return false;
      }
    }
    return false;
  }

  // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
  bool Utf8() {
    auto c = static_cast<unsigned char>(*p_);
    int more = 2;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) more = 1;
    else if (c == 0xE0) lo = 0xA0;
    else if (c == 0xED) hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) more = 2;
    else if (c == 0xF0) more = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) more = 3;
    else if (c == 0xF4) more = 3, hi = 0x8F;
    else return false;
    if (end_ - p_ <= more) return false;
    for (int i = 1; i <= more; ++i) {
      auto b = static_cast<unsigned char>(p_[i]);
      if (b < lo || b > hi) return false;
      lo = 0x80;
      hi = 0xBF;
    }
    p_ += more + 1;
    return true;
  }

  bool Escape(std::string& s) {
    ++p_;
    if (p_ == end_) return false;
    switch (*p_++) {
      case '"': s += '"'; return true;
      case '\\': s += '\\'; return true;
      case '/': s += '/'; return true;
      case 'b': s += '\b'; return true;
      case 'f': s += '\f'; return true;
      case 'n': s += '\n'; return true;
      case 'r': s += '\r'; return true;
      case 't': s += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    int code = Hex4();
    if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      int low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      code = ((code - 0xD800) << 10) + (low - 0xDC00) + 0x10000;
    }
    auto u = static_cast<unsigned>(code);
    if (u < 0x80) {
      s += char(u);
    } else if (u < 0x800) {
      s += char(0xC0 | (u >> 6));
      s += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      s += char(0xE0 | (u >> 12));
      s += char(0x80 | ((u >> 6) & 0x3F));
      s += char(0x80 | (u & 0x3F));
    } else {
      s += char(0xF0 | (u >> 18));
      s += char(0x80 | ((u >> 12) & 0x3F));
      s += char(0x80 | ((u >> 6) & 0x3F));
      s += char(0x80 | (u & 0x3F));
    }
    return true;
  }

  /// Four hex digits after "\u" as a number; -1 when they are not there.
  int Hex4() {
    if (end_ - p_ < 4) return -1;
    int v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = *p_++;
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return -1;
      v = v * 16 + d;
    }
    return v;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // The library's choice of kind: a number without fraction or exponent is unsigned (no sign) or
  // integer (a minus, -0 included) while it fits 64 bits, else it is the double the whole text
  // rounds to (std::from_chars rounds correctly, as strtod does).
  bool Number(J& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') ++p_;
    else if (*p_ >= '1' && *p_ <= '9') while (p_ != end_ && Digit(*p_)) ++p_;
    else return false;
    const char* wholeEnd = p_;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
      whole = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
      whole = false;
    }
    if (whole) {
      std::uint64_t v = 0;
      bool fits = true;
      for (const char* d = negative ? start + 1 : start; d != wholeEnd && fits; ++d) {
        auto digit = static_cast<std::uint64_t>(*d - '0');
        fits = v <= (UINT64_MAX - digit) / 10;
        v = v * 10 + digit;
      }
      if (fits && !negative) {
        out = v;
        return true;
      }
      if (fits && v <= std::uint64_t(1) << 63) {
        out = v == std::uint64_t(1) << 63 ? INT64_MIN : -static_cast<std::int64_t>(v);
        return true;
      }
    }
    double d = 0;
    auto r = std::from_chars(start, p_, d);
    // Past a double's range either way (1e999, 1e-999): the library's to read or refuse.
    if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;
    out = d;
    return true;
  }

  const char* p_;
  const char* end_;
  int maxDepth_;
};

}  // namespace

template <class J>
bool QuickReadJson(std::string_view text, int maxDepth, J& out) {
  return QuickJsonReader<J>(text, maxDepth).Whole(out);
}

template bool QuickReadJson<Json>(std::string_view, int, Json&);
template bool QuickReadJson<OJson>(std::string_view, int, OJson&);

}  // namespace engine
