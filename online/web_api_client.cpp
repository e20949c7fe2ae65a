// The frame shared by every request, and the plain downloads.
#include "web_api_client.h"

#include "answer_patterns.h"
#include "common/cp1251.h"

namespace ruzaduvo::online {

namespace {
constexpr long kReadTimeoutMs = 3000;
}

WebApiClient::WebApiClient(ServiceAddresses addresses) : addresses_(std::move(addresses)) {}

std::optional<std::string> WebApiClient::Send(const std::string& address, const Form& form, BodyForm bodyForm) {
  if (address.empty()) return std::nullopt;
  // The raw form has no escapes: a value holding "&" would reach the service
  // cut in two. Such a request fails here rather than store half a text.
  if (bodyForm == BodyForm::Raw)
    for (const auto& field : form)
      if (field.value.find('&') != std::string::npos) return std::nullopt;
  auto answer = http_.Post(address, bodyForm == BodyForm::Raw ? RawBody(form) : EncodedBody(form));
  if (!answer) return std::nullopt;
  return common::Cp1251ToUtf8Lossy(*answer);
}

// The first records, statistics or tables request sets the read time-out of
// the shared client for the rest of the run.
void WebApiClient::StartReadTimeout() {
  if (http_.ReadTimeout() == 0) http_.SetReadTimeout(kReadTimeoutMs);
}

std::optional<std::string> WebApiClient::Download(const std::string& url) {
  if (url.empty()) return std::nullopt;
  return http_.Get(url);
}

bool WebApiClient::ReadPhoto(const std::string& nick, std::string& jpeg) {
  auto bytes = Download(addresses_.photos + PercentEncode(nick) + ".jpg");
  if (!bytes || bytes->size() < 4 || (*bytes)[0] != '\xFF' || (*bytes)[1] != '\xD8') return false;
  jpeg = std::move(*bytes);
  return true;
}

bool WebApiClient::UploadPhoto(const std::string& nick, const std::string& pw, const std::string& jpeg) {
  if (addresses_.upload.empty()) return false;
  auto answer =
      http_.PostMultipart(addresses_.upload, {{"nick", nick, ""}, {"pw", pw, ""}, {"photo", jpeg, nick + ".jpg"}});
  return answer && HasWord(*answer, "ok");
}

bool WebApiClient::ReadDirectory(std::string& text) {
  auto bytes = Download(addresses_.directory);
  if (!bytes) return false;
  text = std::move(*bytes);  // the directory is UTF-8 text
  return true;
}

bool WebApiClient::ReadNewsFile(std::string& text) {
  auto bytes = Download(addresses_.news);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

std::string WebApiClient::ReadOwnAddress() { return Download(addresses_.ownAddress).value_or(""); }

bool WebApiClient::DownloadPack(const std::string& name, std::string& bytes) {
  auto answer = Download(addresses_.packs + PercentEncode(name));
  if (!answer) return false;
  bytes = std::move(*answer);
  return true;
}

}  // namespace ruzaduvo::online
