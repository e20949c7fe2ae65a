#include "extras/radio/server_list.h"

#include "online/windows/await_request.h"
#include "online/windows/online_services.h"

namespace ruzaduvo::radio {

InternetRadio::ListFetcher ServerListFetcher(online::OnlineServices& services) {
  return [&services]() -> std::optional<std::string> {
    const std::string url = ServerListUrl(services.Addresses().packs);
    if (url.empty()) return std::nullopt;
    const online::HttpTransport& http = services.Client().Transport();
    return online::AwaitRequest([&] { return http.Get(url); });
  };
}

}  // namespace ruzaduvo::radio
