// The two body forms of the web requests. A form is a list of name=value
// pairs in sending order; values are UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::online {

struct FormField {
  std::string name;
  std::string value;
};
using Form = std::vector<FormField>;

enum class BodyForm { Raw, Encoded };

// Raw form: "name=value" pairs joined by "&" exactly as assembled, as
// Windows-1251 bytes, with no escaping.
std::string RawBody(const Form& form);

// Encoded form: every name and value percent-encoded as UTF-8, joined by "&".
std::string EncodedBody(const Form& form);

std::string PercentEncode(std::string_view utf8);

}  // namespace ruzaduvo::online
