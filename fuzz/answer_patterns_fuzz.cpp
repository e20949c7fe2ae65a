// The web services' answers as the client reads them: the Windows-1251 bytes
// are converted as the client converts them, then every answer pattern and
// number reader runs over the text. The news page gives a number of five
// places at most; the service directory's text goes through its keys and may
// only ever put web addresses in place.
#include <algorithm>
#include <cmath>

#include "common/cp1251.h"
#include "fuzz_check.h"
#include "online/answer_patterns.h"
#include "online/number_text.h"
#include "online/service_addresses.h"

using namespace ruzaduvo;

namespace {

std::string Joined(const std::vector<std::string>& fields, char separator) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(1, separator) : "") + fields[i];
  return text;
}

// Fields split from the first "$" to `terminator`: joined again they are
// that text, and a field past the end is not there.
void CheckFields(std::string_view answer, const std::vector<std::string>& fields, char terminator, char separator) {
  const std::size_t open = answer.find('$');
  if (open == std::string_view::npos) {
    FUZZ_CHECK(fields.empty());
    return;
  }
  std::string_view span = answer.substr(open + 1);
  span = span.substr(0, span.find(terminator));
  FUZZ_CHECK(Joined(fields, separator) == span);
  FUZZ_CHECK(online::FieldAt(fields, 0) == nullptr && online::FieldAt(fields, fields.size() + 1) == nullptr);
  for (const std::string& field : fields) {
    FUZZ_CHECK(field.find(separator) == std::string::npos);
    const double real = online::ReadReal(field);
    FUZZ_CHECK(std::isfinite(real));
    (void)online::ReadInt(field, -1);
  }
}

bool IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const std::string answer = common::Cp1251ToUtf8Lossy(bytes);

  CheckFields(answer, online::Fields(answer), '$', ' ');
  CheckFields(answer, online::Fields(answer, '*'), '*', ' ');
  CheckFields(answer, online::TildeFields(answer), '$', '~');

  const auto rows = online::RecordRows(answer);
  FUZZ_CHECK(rows.size() <= 10);
  FUZZ_CHECK(rows.size() <= static_cast<std::size_t>(std::count(answer.begin(), answer.end(), '$')));
  for (const auto& row : rows) FUZZ_CHECK(!row.empty());

  const auto last = online::LastNumber(answer), first = online::FirstNumber(answer);
  if (last) FUZZ_CHECK(*last >= 0);
  for (const auto& number : {last, first})
    if (const auto kept = online::AsInt(number)) FUZZ_CHECK(*kept == *number);
  if (online::StatWordOk(answer)) FUZZ_CHECK(online::HasWord(answer, "ok"));
  if (online::IsRefusal(answer)) FUZZ_CHECK(online::HasWord(answer, "no"));

  // The news page is UTF-8 text as downloaded; its number has five places.
  const int news = online::NewsNumber(bytes);
  FUZZ_CHECK(news >= -9999 && news <= 99999);
  if (bytes.find("MoxNews") == std::string_view::npos) FUZZ_CHECK(news == 0);

  // The directory is UTF-8 text as downloaded.
  const online::DirectoryReading reading = online::ReadDirectoryText(bytes);
  for (const auto* value : {&reading.recordsCipher, &reading.statisticsCipher, &reading.accountCipher,
                            &reading.downloadLink, &reading.storeLink})
    if (*value) FUZZ_CHECK(value->value().find('#') == std::string::npos);
  FUZZ_CHECK(reading.newsFlag.has_value() == reading.newsText.has_value());
  static const online::ServiceAddresses built_in = online::AddressesAt("http://127.0.0.1:8451");
  online::ServiceAddresses addresses = built_in;
  online::ApplyDirectory(reading, addresses);
  for (const auto& [now, before] : {std::pair{&addresses.records, &built_in.records},
                                    std::pair{&addresses.statistics, &built_in.statistics},
                                    std::pair{&addresses.account, &built_in.account}})
    FUZZ_CHECK(*now == *before || IsWebAddress(*now));
  return 0;
}
