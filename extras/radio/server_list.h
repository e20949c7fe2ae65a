// Fetching the station list from the site that serves the packs, through
// the program's web client, on a thread of its own while the windows paint.
#pragma once

#include "extras/radio/internet_radio.h"

namespace ruzaduvo::online {
class OnlineServices;
}

namespace ruzaduvo::radio {

// The address is taken at each call, so a service directory read meanwhile
// counts.
InternetRadio::ListFetcher ServerListFetcher(online::OnlineServices& services);

}  // namespace ruzaduvo::radio
