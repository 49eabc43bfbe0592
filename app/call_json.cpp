#include "app/call_json.h"

#include "transports/json_reader_error.h"

#include <algorithm>
#include <optional>

namespace {

// A cursor over the text of one top-level object.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The object, or nothing when the text needs the full reader.
  std::optional<Json> object() {
    Json out = Json::object();
    if (!take('{')) return std::nullopt;
    if (take('}')) return end() ? std::optional<Json>(std::move(out)) : std::nullopt;
    do {
      auto key = string_value();
      if (!key || !take(':')) return std::nullopt;
      auto item = value();
      if (!item) return std::nullopt;
      out[key->get<std::string>()] = std::move(*item);
    } while (take(','));
    if (!take('}') || !end()) return std::nullopt;
    return out;
  }

 private:
  std::size_t after_blank(std::size_t at) const {
    while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\n' || text_[at] == '\r' || text_[at] == '\t')) ++at;
    return at;
  }
  void blank() { pos_ = after_blank(pos_); }
  // The closing quote of the string opened at `open`; the text's size when there is none.
  std::size_t string_end(std::size_t open) const {
    std::size_t at = open + 1;
    while (at < text_.size() && text_[at] != '"') at += text_[at] == '\\' ? 2 : 1;
    return std::min(at, text_.size());
  }
  bool take(char c) {
    blank();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool end() {
    blank();
    return pos_ == text_.size();
  }

  std::optional<Json> string_value() {
    blank();
    if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
    std::size_t close = string_end(pos_);
    if (close == text_.size()) return std::nullopt;
    return parsed(pos_, close + 1);
  }

  // One member's value: a byte array read here, anything else by the JSON reader.
  std::optional<Json> value() {
    blank();
    if (auto bytes = byte_array()) return Json::binary(std::move(*bytes));
    std::size_t start = pos_;
    int depth = 0;
    for (; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '"') {
        pos_ = string_end(pos_);
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    if (depth != 0 || pos_ >= text_.size()) return std::nullopt;
    return parsed(start, pos_);
  }

  // "[d,d,...]" with every d an integer 0 to 255 written plainly; nothing
  // (the cursor unmoved) for any other value.
  std::optional<Bytes> byte_array() {
    std::size_t at = pos_;
    if (at >= text_.size() || text_[at] != '[') return std::nullopt;
    Bytes out;
    at = after_blank(at + 1);
    if (at < text_.size() && text_[at] == ']') {
      pos_ = at + 1;
      return out;
    }
    for (;;) {
      at = after_blank(at);
      std::size_t first = at;
      unsigned n = 0;
      while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9' && at - first < 4) n = n * 10 + (text_[at++] - '0');
      std::size_t digits = at - first;
      if (digits == 0 || digits > 3 || n > 255 || (digits > 1 && text_[first] == '0')) return std::nullopt;
      out.push_back(std::uint8_t(n));
      at = after_blank(at);
      if (at >= text_.size()) return std::nullopt;
      if (text_[at] == ']') break;
      if (text_[at] != ',') return std::nullopt;
      ++at;
    }
    pos_ = at + 1;
    return out;
  }

  std::optional<Json> parsed(std::size_t from, std::size_t to) {
    Json value = Json::parse(text_.substr(from, to - from), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    pos_ = to;
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The JSON reader takes a NUL as the end of its input and would run a call
// on what came before one: a NUL outside a string is refused where it
// stands. (Inside a string the reader refuses it itself.)
std::optional<UnreadableJson> stray_nul(std::string_view text) {
  std::size_t at = text.find('\0');
  if (at == std::string_view::npos) return std::nullopt;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] != '"') continue;
    while (++i < text.size() && text[i] != '"') i += text[i] == '\\';
    if (i >= at) return std::nullopt;
  }
  std::size_t line_start = text.rfind('\n', at) + 1;
  return UnreadableJson{"parse error at line " + std::to_string(std::count(text.begin(), text.begin() + at, '\n') + 1) +
                        ", column " + std::to_string(at - line_start + 1) + ": NUL byte outside a string"};
}

}  // namespace

CallArgs read_call_json(std::string_view text) {
  if (auto refused = stray_nul(text)) return *refused;
  if (auto object = Scanner(text).object()) return std::move(*object);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    return UnreadableJson{json_reader_error(error)};
  }
}
