#include "table/window/menu_extras.h"

#include "extras/calendar/calendar_feature.h"
#include "online/windows/chat_news_sirens.h"

namespace ruzaduvo::table {

namespace {
constexpr int kShortTickMs = 300;
constexpr online::PollPeriods kShortPolls{3, 6};
}  // namespace

MenuExtras::MenuExtras(const MenuExtrasSetup& setup, const AddFeature& add) {
  auto calendar = std::make_unique<calendar::CalendarFeature>(*setup.host, setup.packFolders, setup.language);
  auto sirens = std::make_unique<online::ChatNewsSirens>(*setup.host, *setup.services, *setup.world,
                                                         setup.programFolder);
  calendar_ = calendar.get();
  sirens_ = sirens.get();
  sirens_->playSound = setup.playSound;
  if (setup.shortTimers) {
    calendar_->SetTickMs(kShortTickMs);
    sirens_->SetPollPeriods(kShortPolls);
  }
  // Without the calendar pack the timer never runs, and nothing is polled.
  calendar_->onTick = [sirens = sirens_, gameUnderWay = setup.gameUnderWay](int tick) {
    sirens->CalendarTick(tick, gameUnderWay());
  };
  add(std::move(calendar));
  add(std::move(sirens));
}

void MenuExtras::MenuDrawn(bool entered, const QRect& buttons) {
  sirens_->SetMenuButtonsArea(buttons);
  if (entered) sirens_->MenuEntered();
}

bool MenuExtras::CalendarShown() const { return calendar_->Shown(); }

void MenuExtras::OpenChat() { sirens_->OpenChat(); }

}  // namespace ruzaduvo::table
