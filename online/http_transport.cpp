#include "http_transport.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace ruzaduvo::online {

namespace {

constexpr char kUserAgent[] = "QorbyGateFlux";
// Before the first records, statistics or tables request the requests have
// no read time-out of their own; this bound on silence keeps a dead server
// from holding the window for ever.
constexpr long kLongestWaitMs = 30000;
constexpr std::size_t kLargestAnswer = 16 * 1024 * 1024;

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

void EnsureGlobal() { static CurlGlobal global; }

size_t Collect(char* data, size_t size, size_t count, void* target) {
  auto* out = static_cast<std::string*>(target);
  if (out->size() + size * count > kLargestAnswer) return 0;  // aborts the transfer
  out->append(data, size * count);
  return size * count;
}

// Ends a transfer when no byte has moved either way for the time-out.
struct SilenceWatch {
  long timeoutMs;
  curl_off_t lastBytes = -1;
  std::chrono::steady_clock::time_point lastMove = std::chrono::steady_clock::now();

  static int Check(void* self, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
    auto* w = static_cast<SilenceWatch*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (down + up != w->lastBytes) {
      w->lastBytes = down + up;
      w->lastMove = now;
      return 0;
    }
    return now - w->lastMove > std::chrono::milliseconds(w->timeoutMs) ? 1 : 0;
  }
};

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void CommonOptions(CURL* curl, const std::string& url, std::string* out, const std::string& caFile) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

std::optional<std::string> Perform(CURL* curl, std::string& out) {
  if (curl_easy_perform(curl) != CURLE_OK) return std::nullopt;
  return std::move(out);
}

}  // namespace

HttpTransport::HttpTransport() {
  EnsureGlobal();
  curl_ = curl_easy_init();
}

HttpTransport::~HttpTransport() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

void HttpTransport::SetReadTimeout(long milliseconds) { readTimeoutMs_ = milliseconds; }

std::optional<std::string> HttpTransport::Post(const std::string& url, const std::string& body) {
  CURL* curl = static_cast<CURL*>(curl_);
  if (!curl) return std::nullopt;
  std::string out;
  curl_easy_reset(curl);  // keeps the open connection, forgets the last request's options
  CommonOptions(curl, url, &out, caFile_);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  SilenceWatch watch{readTimeoutMs_ > 0 ? readTimeoutMs_ : kLongestWaitMs};
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &SilenceWatch::Check);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
  auto result = Perform(curl, out);
  curl_slist_free_all(headers);
  return result;
}

std::optional<std::string> HttpTransport::Get(const std::string& url) const {
  Easy curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return std::nullopt;
  std::string out;
  CommonOptions(curl.get(), url, &out, caFile_);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, kLongestWaitMs);
  return Perform(curl.get(), out);
}

bool HttpTransport::GetStreamed(const std::string& url, const std::function<bool(std::string_view)>& sink) const {
  Easy curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return false;
  CommonOptions(curl.get(), url, nullptr, caFile_);
  using Sink = std::function<bool(std::string_view)>;
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* target) {
    const size_t bytes = size * count;
    return (*static_cast<const Sink*>(target))(std::string_view(data, bytes)) ? bytes : size_t{0};
  });
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  SilenceWatch watch{kLongestWaitMs};
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &SilenceWatch::Check);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &watch);
  return curl_easy_perform(curl.get()) == CURLE_OK;
}

std::optional<std::string> HttpTransport::PostMultipart(const std::string& url,
                                                        const std::vector<MultipartField>& parts) const {
  Easy curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return std::nullopt;
  std::string out;
  CommonOptions(curl.get(), url, &out, caFile_);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, kLongestWaitMs);
  curl_mime* mime = curl_mime_init(curl.get());
  for (const auto& part : parts) {
    curl_mimepart* p = curl_mime_addpart(mime);
    curl_mime_name(p, part.name.c_str());
    curl_mime_data(p, part.value.data(), part.value.size());
    if (!part.fileName.empty()) {
      curl_mime_filename(p, part.fileName.c_str());
      curl_mime_type(p, "image/jpeg");
    }
  }
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime);
  auto result = Perform(curl.get(), out);
  curl_mime_free(mime);
  return result;
}

}  // namespace ruzaduvo::online
