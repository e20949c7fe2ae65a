// HTTP through libcurl: the one shared POST client of the web requests, and
// the plain downloads and the upload, each on a client of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::online {

struct MultipartField {
  std::string name;
  std::string value;
  std::string fileName;  // set for a file part
};

class HttpTransport {
 public:
  HttpTransport();
  ~HttpTransport();
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  // A form POST on the shared client with the User-Agent of the program.
  // Nothing on any fault of the transfer or an HTTP error status.
  std::optional<std::string> Post(const std::string& url, const std::string& body);

  // From now on a transfer that receives nothing for this long gives up.
  void SetReadTimeout(long milliseconds);
  long ReadTimeout() const { return readTimeoutMs_; }

  // A certificate file to trust besides the system's (a private server).
  void SetCaFile(const std::string& path) { caFile_ = path; }

  // GET on a client of its own with the library's default headers.
  std::optional<std::string> Get(const std::string& url) const;
  // GET on a client of its own that hands the body to `sink` piece by piece
  // as it arrives, for files too large to hold in memory; a sink that
  // returns false ends the transfer. The transfer gives up after 30 s in
  // which nothing arrives, not after a fixed time. False on any fault, an
  // HTTP error status or a body shorter than the server announced.
  bool GetStreamed(const std::string& url, const std::function<bool(std::string_view piece)>& sink) const;
  // A multipart/form-data POST on a client of its own.
  std::optional<std::string> PostMultipart(const std::string& url, const std::vector<MultipartField>& parts) const;

 private:
  void* curl_;  // CURL*
  long readTimeoutMs_ = 0;
  std::string caFile_;
};

}  // namespace ruzaduvo::online
