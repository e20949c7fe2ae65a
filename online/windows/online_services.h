// The program's link to the web services for the run: the one shared web
// client with the service addresses (built in, then the settings, then the
// service directory), the account of this machine, and the start-up steps
// (the directory, the automatic login and the start count). Every request
// made through it runs on a thread of its own while the windows paint.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "online/account_session.h"
#include "online/service_addresses.h"
#include "online/web_api_client.h"
#include "settings/settings_store.h"

namespace ruzaduvo::online {

class OnlineServices {
 public:
  // `sharedFolder` is the folder above the program's (the user file lives
  // there). `servicesBase` ("http://127.0.0.1:8451") moves every service
  // address to another server, for tests and a private server.
  OnlineServices(settings::SettingsStore& store, std::filesystem::path sharedFolder,
                 std::optional<std::string> servicesBase = std::nullopt);

  // At start-up, after the settings: reads the service directory, logs in
  // with the user file and counts the start. `distributionMarker` is the
  // player file's.
  void Start(std::string_view distributionMarker);

  // Logs in with a nick and password given on the command line, creating the
  // account first when the service does not know it. True when logged in.
  bool LogInOrRegister(const std::string& nick, const std::string& password);

  WebApiClient& Client() { return client_; }
  AccountSession& Session() { return session_; }
  const AccountSession& Session() const { return session_; }
  const ServiceAddresses& Addresses() const { return client_.Addresses(); }
  settings::SettingsStore& Store() { return store_; }
  const std::filesystem::path& SharedFolder() const { return sharedFolder_; }
  // The directory closed the world top ten ("WTGamesPause").
  bool RecordsClosed() const { return directory_.recordsClosed; }
  const DirectoryReading& Directory() const { return directory_; }

  // Runs one request on its own thread while the windows keep painting.
  RequestRunner Runner() const;

  // The addresses of the settings and the directory, moved to `base` when set.
  static ServiceAddresses AddressesFor(const settings::Settings& settings, const DirectoryReading& directory,
                                       const std::optional<std::string>& base);

 private:
  settings::SettingsStore& store_;
  std::filesystem::path sharedFolder_;
  std::optional<std::string> servicesBase_;
  DirectoryReading directory_;
  WebApiClient client_;
  AccountSession session_;
};

}  // namespace ruzaduvo::online
