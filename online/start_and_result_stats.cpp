#include "start_and_result_stats.h"

#include "records/player_file.h"

namespace ruzaduvo::online {

StartCount CountStart(WebApiClient& client, settings::Settings& settings, std::string_view distributionMarker,
                      const RequestRunner& run) {
  if (distributionMarker == records::kOwnCopyMarker) return StartCount::kSkipped;
  const bool firstRun = !settings.FirstStartReported;
  if (!RunRequest(run, false, [&] { return client.AddStartStats(kGameNumber, 1, firstRun ? 1 : 0); }))
    return StartCount::kFailed;
  if (!firstRun) return StartCount::kCounted;
  settings.FirstStartReported = true;
  return StartCount::kFirstRunCounted;
}

std::array<int, 12> GameResultNumbers(const GameResultFacts& f) {
  std::array<int, 12> r{};
  if (f.against == PlayedAgainst::kComputer) {
    r[0] = 1;
    r[1] = f.cycleEnd ? 1 : 0;
    r[2] = f.gameDiff > 0 ? f.gameDiff : 0;
    r[3] = f.gameDiff < 0 ? -f.gameDiff : 0;
  }
  r[4] = f.against == PlayedAgainst::kLan && f.lanHost ? 1 : 0;
  r[5] = f.against == PlayedAgainst::kTournament && f.tournamentSeat == 1 ? 1 : 0;
  return r;
}

bool CountGameResult(WebApiClient& client, const GameResultFacts& facts, const RequestRunner& run) {
  const auto numbers = GameResultNumbers(facts);
  return RunRequest(run, false, [&] { return client.AddResultStats(kGameNumber, numbers); });
}

}  // namespace ruzaduvo::online
