#include "online/windows/online_services.h"

#include "online/account_actions.h"
#include "online/start_and_result_stats.h"
#include "online/user_file.h"
#include "online/windows/await_request.h"
#include "words/countries.h"

namespace ruzaduvo::online {

OnlineServices::OnlineServices(settings::SettingsStore& store, std::filesystem::path sharedFolder,
                               std::optional<std::string> servicesBase)
    : store_(store),
      sharedFolder_(std::move(sharedFolder)),
      servicesBase_(std::move(servicesBase)),
      client_(AddressesFor(store.Values(), {}, servicesBase_)) {}

ServiceAddresses OnlineServices::AddressesFor(const settings::Settings& settings, const DirectoryReading& directory,
                                              const std::optional<std::string>& base) {
  ServiceAddresses addresses = BuiltInAddresses();
  if (!settings.RecordsService.address.empty()) addresses.records = settings.RecordsService.address;
  if (!settings.StatisticsService.address.empty()) addresses.statistics = settings.StatisticsService.address;
  ApplyDirectory(directory, addresses);
  return base ? MovedTo(addresses, *base) : addresses;
}

RequestRunner OnlineServices::Runner() const {
  return [](const std::function<void()>& request) { AwaitRequest(request); };
}

void OnlineServices::Start(std::string_view distributionMarker) {
  std::string text;
  if (AwaitRequest([&] { return client_.ReadDirectory(text); })) {
    directory_ = ReadDirectoryText(text);
    client_.Addresses() = AddressesFor(store_.Values(), directory_, servicesBase_);
  }
  AutoLogin(session_, client_, sharedFolder_, Runner());
  if (CountStart(client_, store_.Values(), distributionMarker, Runner()) == StartCount::kFirstRunCounted)
    store_.Save();
}

bool OnlineServices::LogInOrRegister(const std::string& nick, const std::string& password) {
  TMoxUser& user = session_.user;
  user.Nick = nick;
  user.Pw = password;
  user.PwC = EncipherPassword(password);
  if (LogIn(session_, client_, Runner())) return true;
  // A new account for the demo player: the local profile's place and sex.
  const settings::Settings& s = store_.Values();
  user.Nick = nick;
  user.Pw = password;
  user.PwC = EncipherPassword(password);
  user.City = s.LocalCity;
  user.Country2 = s.LocalCountry;
  user.Country1 = words::ShortNameOf(s.LocalCountry);
  user.Sex = s.LocalSex == "W" ? 'W' : 'M';
  user.EMail = nick + "@example.org";
  return CreateAccount(session_, client_, RegistrationDate(), Runner()) == kRegistered;
}

}  // namespace ruzaduvo::online
