// Windows-1251 conversion of text read from files and the wire, both ways:
// a conversion that succeeds converts back to the same bytes, the lossy ones
// never fail and give text the other direction accepts, and the text filter
// leaves only bytes a stored line may hold.
#include "common/cp1251.h"
#include "fuzz_check.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);

  // The bytes as Windows-1251 (a stored file, a raw request value).
  const common::Conversion utf8 = common::Cp1251ToUtf8(bytes);
  FUZZ_CHECK(utf8.bad_offset <= bytes.size());
  if (utf8.ok) {
    const common::Conversion back = common::Utf8ToCp1251(utf8.text);
    FUZZ_CHECK(back.ok && back.text == bytes);
  } else {
    // 0x98 is the one byte without a character.
    FUZZ_CHECK(utf8.bad_offset < bytes.size() && static_cast<unsigned char>(bytes[utf8.bad_offset]) == 0x98);
  }
  const std::string lossy_utf8 = common::Cp1251ToUtf8Lossy(bytes);
  FUZZ_CHECK(common::Utf8ToCp1251(lossy_utf8).ok);

  // The same bytes as UTF-8 (a text typed or received as UTF-8).
  const common::Conversion cp = common::Utf8ToCp1251(bytes);
  FUZZ_CHECK(cp.bad_offset <= bytes.size());
  if (cp.ok) {
    const common::Conversion back = common::Cp1251ToUtf8(cp.text);
    FUZZ_CHECK(back.ok && back.text == bytes);
  }
  const std::string lossy_cp = common::Utf8ToCp1251Lossy(bytes);
  FUZZ_CHECK(lossy_cp.size() <= bytes.size());
  FUZZ_CHECK(common::Cp1251ToUtf8(lossy_cp).ok);

  const std::string line = common::Cp1251TextOnly(bytes);
  FUZZ_CHECK(line.size() == bytes.size() && common::IsCp1251Text(line));
  FUZZ_CHECK(common::IsCp1251Text(bytes) == (line == bytes));
  return 0;
}
