// The keyed cipher of the stored password and the service addresses: any
// text deciphers without harm, and enciphering then deciphering gives the
// bytes back. The input is a 16-bit key and then the text.
#include <cctype>

#include "common/cipher.h"
#include "fuzz_check.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(fuzz::AsText(data, size));
  const std::uint16_t key = in.Word();
  const std::string_view text = in.Rest();

  // Any text read from a file or the directory: base-64 or nothing.
  if (const auto bytes = common::Decipher(text, key)) {
    std::string_view unpadded = text;
    while (!unpadded.empty() && unpadded.back() == '=') unpadded.remove_suffix(1);
    FUZZ_CHECK(bytes->size() == unpadded.size() * 3 / 4);
    // A text without padding is what Encipher writes for those bytes.
    if (unpadded.size() == text.size() && unpadded.size() % 4 != 1) {
      const std::string again = common::Encipher(*bytes, key);
      FUZZ_CHECK(common::Decipher(again, key) == bytes);
    }
  }

  // The same bytes as plain text: the round trip is the identity.
  const std::string cipher = common::Encipher(text, key);
  FUZZ_CHECK(cipher.size() == (text.size() * 4 + 2) / 3);
  for (char c : cipher) FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/');
  const auto back = common::Decipher(cipher, key);
  FUZZ_CHECK(back && *back == text);
  return 0;
}
