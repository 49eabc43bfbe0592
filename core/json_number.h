#pragma once
// How the native side writes a double in JSON: the shortest digits that read
// back as the same value, always with a fraction or an exponent, and the
// exponent bare: 5.0, 0.1, 1e-7, 1e300, 1.5e16. nlohmann writes 1e-07 and
// 1e+300, so its number texts are rewritten after it.

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

inline std::string json_double(double value) {
  char sci[32];
  auto end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific).ptr;
  std::string_view text(sci, end - sci);
  std::string out;
  if (text.front() == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  // text is "d[.ddd]e±XX": the digits, and where the decimal point goes.
  auto e = text.find('e');
  std::string digits(text.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);
  int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  int point = exponent + 1;  // digits before the decimal point
  int length = static_cast<int>(digits.size());
  if (length <= point && point <= 16) {
    out += digits + std::string(point - length, '0') + ".0";
  } else if (0 < point && point <= 16) {
    out += digits.substr(0, point) + "." + digits.substr(point);
  } else if (-5 < point && point <= 0) {
    out += "0." + std::string(-point, '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (length > 1) out += "." + digits.substr(1);
    out += "e" + std::to_string(exponent);
  }
  return out;
}

// Rewrites every floating-point number in a JSON text with json_double;
// strings and integers are left as they are.
inline std::string with_shortest_doubles(std::string text) {
  if (text.find_first_of(".eE") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '"') {
      std::size_t close = i + 1;
      while (text[close] != '"') close += text[close] == '\\' ? 2 : 1;
      out.append(text, i, close + 1 - i);
      i = close + 1;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t stop = text.find_first_not_of("0123456789+-.eE", i);
      if (stop == std::string::npos) stop = text.size();
      std::string_view number(text.data() + i, stop - i);
      double value;
      if (number.find_first_of(".eE") != std::string_view::npos &&
          std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
        out += json_double(value);
      else
        out += number;
      i = stop;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}
