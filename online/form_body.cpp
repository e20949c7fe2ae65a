#include "form_body.h"

#include "common/cp1251.h"

namespace ruzaduvo::online {

std::string RawBody(const Form& form) {
  std::string body;
  for (const auto& field : form) {
    if (!body.empty()) body += '&';
    body += field.name;
    body += '=';
    body += field.value;
  }
  return common::Utf8ToCp1251Lossy(body);
}

std::string PercentEncode(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size() * 3);
  for (unsigned char c : utf8) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string EncodedBody(const Form& form) {
  std::string body;
  for (const auto& field : form) {
    if (!body.empty()) body += '&';
    body += PercentEncode(field.name);
    body += '=';
    body += PercentEncode(field.value);
  }
  return body;
}

}  // namespace ruzaduvo::online
