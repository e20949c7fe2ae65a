#include "deal_cycle.h"

#include "deck.h"
#include "show_count.h"
#include "text_buffer.h"

namespace ruzaduvo::engine {

int GameState::RunningCount() const {
  int count = 0;
  for (int slot = 1; slot < PlayNext && slot <= kSortedSlots; ++slot) count += PlayValues[slot];
  return count;
}

DealCycle::DealCycle(GameState& state, TableView& view, const WordLookup& words, PeerLink* link)
    : state_(state), view_(view), words_(words), link_(link), rng_(ClockSeededGenerator()) {}

void DealCycle::Announce(std::string_view word) {
  if (link_) link_->SendToPeer(word);
}

// A LAN word ends with the sender's role, "1" host or "2" guest; the
// tournament words go without it (the server frames them with the seat).
void DealCycle::AppendRole(TextBuffer& word) const {
  if (state_.Mode == TableMode::LanGuest) word << '2';
  else if (!state_.IsTournament()) word << '1';
}

bool DealCycle::AnyCardFits(int seat) const {
  for (int slot = 1; slot <= state_.HandCount[seat]; ++slot)
    if (!state_.HandCards[seat][slot].IsEmpty() && CardFits(state_.HandValues[seat][slot])) return true;
  return false;
}

// The hand is kept compact and sorted by suit, then rank, every time it is
// redrawn; slot numbers of later moves refer to this order on both machines.
void DealCycle::RedrawHand(int seat, bool faceUp) {
  auto& s = state_;
  s.HandCount[seat] = SortCards(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], kEmptyChar,
                                SortOrder::BySuitThenRank);
  view_.DrawHand(seat, faceUp);
}

void DealCycle::RedrawBoard(int seat, bool initial) {
  const auto& s = state_;
  const bool cribHere = cribShown_ && seat == s.Dealer;
  const StarKind star = cribHere ? StarKind::KeepMiddle
                        : seat == s.Dealer ? StarKind::RedStar
                                           : StarKind::YellowStar;
  view_.DrawScorePanel(seat, initial, s.Score[seat], s.DealPoints[seat],
                       cribHere ? s.CribPoints[seat] : kPanelKeepField,
                       handShown_[seat] ? s.HandPoints[seat] : kPanelClearField, star);
}

void DealCycle::SayName(int seat) {
  view_.SayBubble(seat, state_.PlayerNames[seat], BubbleColour::Yellow);
}

// word + " " + points + " $", as "For show 12 $".
void DealCycle::SayPoints(int seat, std::string_view word, int points, BubbleColour colour) {
  TextBuffer text;
  text << word << ' ' << points << " $";
  view_.SayBubble(seat, text.View(), colour);
}

// ---------------------------------------------------------------- StartDeal

void DealCycle::Deal() {
  auto& s = state_;
  const int n = s.CardsPerHand;
  for (int seat = 1; seat <= 2; ++seat)
    for (int slot = 1; slot <= kSortedSlots; ++slot)
      ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  if (deckSource_) deckSource_(s);
  else Shuffle(s.DeckCards, s.DeckRanks, s.DeckValues, rng_);
  for (int i = 1; i <= n; ++i) {
    PutCard(s.HandCards[1], s.HandRanks[1], s.HandValues[1], i, s.DeckCards[i]);
    PutCard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], i, s.DeckCards[n + i]);
  }
  s.HandCount[1] = s.HandCount[2] = n;
}

// "b", 52 card codes, 52 rank numbers and 52 counting values as two digits
// each, and the cards per hand: 314 characters.
void DealCycle::SendDeal() {
  const auto& s = state_;
  TextBuffer word;
  word << 'b';
  for (int k = 1; k <= kDeckSize; ++k) word << s.DeckCards[k].rank << s.DeckCards[k].suit;
  for (int k = 1; k <= kDeckSize; ++k) word.TwoDigits(s.DeckRanks[k]);
  for (int k = 1; k <= kDeckSize; ++k) word.TwoDigits(s.DeckValues[k]);
  word << s.CardsPerHand;
  Announce(word.View());
}

void DealCycle::ChoosePone() {
  auto& s = state_;
  if (s.Mode == TableMode::Local) {
    s.Stage = ((s.KonNo + s.DealNo) % 2) + 1;
  } else {
    s.Stage = (s.DealNo % 2) + 1;
    if (s.Mode == TableMode::LanGuest || s.Mode == TableMode::TourSeat2) s.Stage = 3 - s.Stage;
  }
  s.Pone = s.Stage;
  s.Dealer = 3 - s.Pone;
  s.IsDealer[1] = s.Dealer == 1;
  s.IsDealer[2] = s.Dealer == 2;
}

void DealCycle::ResetDeal() {
  auto& s = state_;
  s.PlayNext = 1;
  s.DiscardStep = 1;
  for (int slot = 1; slot <= kSortedSlots; ++slot) {
    ClearSlot(s.PlayCards, s.PlayRanks, s.PlayValues, slot);
    s.PlayOwners[slot] = 0;
  }
  for (int slot = 1; slot <= 5; ++slot) ClearSlot(s.CribCards, s.CribRanks, s.CribValues, slot);
  s.LastWasSkip = false;
  s.PlayOver = false;
  s.GameOver = false;
  for (int seat = 1; seat <= 2; ++seat) s.DealPoints[seat] = s.HandPoints[seat] = s.CribPoints[seat] = 0;
  s.Starter = s.DeckCards[15];
  s.StarterRank = s.DeckRanks[15];
  s.StarterValue = s.DeckValues[15];
  s.LastBreakdown = ShowBreakdown{};
  tally_ = DealTally{};
  handShown_ = {};
  cribShown_ = false;
}

void DealCycle::StartDeal(bool continuing) {
  auto& s = state_;
  view_.LayOutTable();
  view_.SayBubble(1, {}, BubbleColour::Yellow);
  view_.SayBubble(2, {}, BubbleColour::Yellow);
  view_.ClearTable();
  view_.DrawDeck(false, kEmptyCard);
  view_.EnableTableMenu(true, true, s.Mode == TableMode::Local && s.PlayerSlot != kSlotAccount);
  view_.SetExitButton(W("Exit to menu"), false, false);

  if (!continuing) {
    s.Score = {};
    s.DealNo = 0;
    s.GameDiff = 0;
    s.ScoreAll = 0;
    s.RevealOpponent = false;
  }

  // A guest counted its first deal when it sat down to wait for it.
  if (s.Mode == TableMode::LanGuest && s.GuestFirstDeal) s.GuestFirstDeal = false;
  else s.DealNo += 1;

  if (s.IsNetwork()) {
    view_.ShowChatStrip(s.DealNo == 1);
  } else {
    s.PlayerNames[1] = "PC";
    while (!s.PlayerNames[2].empty() && s.PlayerNames[2].back() == ' ') s.PlayerNames[2].pop_back();
  }

  if (s.Mode == TableMode::Local || s.Mode == TableMode::LanHost) {
    Deal();
    if (s.Mode == TableMode::LanHost) SendDeal();
  }

  ChoosePone();
  ResetDeal();

  TextBuffer hint;
  hint << W("Game") << ": " << s.KonNo << " / " << (s.IsTournament() ? 1 : 20);
  view_.DrawRoundLabel(s.DealNo, hint.View());
  RedrawBoard(1, true);
  RedrawBoard(2, true);
  SayName(1);
  SayName(2);

  if (s.Mode == TableMode::LanGuest && s.GuestWaiting) {
    view_.WriteOverTopHand(W("Expectation of the server..."));
    return;
  }

  s.TableActive = true;
  RedrawHand(1, false);
  RedrawHand(2, true);
  view_.PlaceTableButtons();
  view_.SetActionButton(W("To Begin of Round"),
                        s.Mode != TableMode::LanGuest && s.Mode != TableMode::TourSeat2);
  view_.SetExitButton(W("Exit to menu"), true, false);
  view_.DrawDeck(false, kEmptyCard);
  view_.PlayEffect("WTasoKo");
  s.DealPhase = 1;
  view_.SetTableTimer(false);
  view_.StartRecording();
}

// ------------------------------------------------------------ Opening press

bool DealCycle::OpeningPress(bool announce) {
  auto& s = state_;
  if (s.DealPhase != 1 || s.GameOver) return false;
  s.DealPhase = 2;
  view_.SetActionButton(W("Ok"), false);
  if (s.Stage == kStageSeat2Discards) view_.SayBubble(2, W("Carry two cards"), BubbleColour::Red);
  view_.SetTableTimer(true);

  Score(s.Pone, 3);
  s.DealPoints[s.Pone] += 3;
  tally_.opening += 3;
  RedrawBoard(s.Pone);
  view_.PlayEffect("WHodBer");

  if (announce && (s.Mode == TableMode::LanHost || s.Mode == TableMode::TourSeat1)) Announce("hbegin");
  if (s.IsTournament()) view_.StartMoveClock(s.Stage);
  CheckEndGame();
  return true;
}

void DealCycle::Score(int seat, int points) { state_.Score[seat] += points; }

// ------------------------------------------------------------ DiscardToCrib

bool DealCycle::DiscardToCrib(int seat, int slot, bool announce) {
  auto& s = state_;
  if (s.DealPhase != 2 || (seat != 1 && seat != 2) || s.Stage != seat || s.DiscardStep > 4) return false;
  if (slot < 1 || slot > s.HandCount[seat] || s.HandCards[seat][slot].IsEmpty()) return false;

  if (announce) {
    TextBuffer word;
    word << "hcri" << slot;
    AppendRole(word);
    Announce(word.View());
  }

  // Seat 1 fills crib slots 1 and 2, seat 2 slots 3 and 4, whichever discards first.
  const int cribSlot = (seat == 1 ? 1 : 3) + ((s.DiscardStep % 2) == 0 ? 1 : 0);
  const CardCode card = s.HandCards[seat][slot];
  s.CribCards[cribSlot] = card;
  s.CribRanks[cribSlot] = s.HandRanks[seat][slot];
  s.CribValues[cribSlot] = s.HandValues[seat][slot];
  ClearSlot(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], slot);
  s.HandCount[seat] -= 1;

  RedrawHand(seat, seat == 2);
  const CardPlace crib{CardPlace::Kind::Crib, 0, s.DiscardStep};
  view_.FlyCard(CardPlace{CardPlace::Kind::Hand, seat, slot}, crib, card, false);
  view_.DrawCribCard(s.DiscardStep, card, false);

  s.DiscardStep += 1;
  view_.PlayEffect("WHodsDo");

  switch (s.DiscardStep) {
    case 2:
    case 4:
      if (s.Stage == kStageSeat2Discards) view_.SayBubble(2, W("Carry one card"), BubbleColour::Red);
      break;
    case 3:
      s.Stage = 3 - s.Stage;
      if (s.Stage == kStageSeat2Discards) view_.SayBubble(2, W("Carry two cards"), BubbleColour::Red);
      else SayName(2);
      if (s.IsTournament()) view_.StartMoveClock(s.Stage);
      break;
    case 5:
      s.Stage = kStageCribComplete;
      SayName(2);
      view_.SetActionButton(W("Ok"), s.LeadsSharedSteps());
      break;
  }
  return true;
}

// -------------------------------------------------------------- TurnStarter

bool DealCycle::TurnStarter(bool announce) {
  auto& s = state_;
  if (s.Stage != kStageCribComplete) return false;
  if (announce) {
    TextBuffer word;
    word << "hbhod";
    AppendRole(word);
    Announce(word.View());
  }
  s.Stage = s.Pone + 10;
  view_.EnableActionButton(false);
  view_.DrawDeck(true, s.Starter);
  view_.PlayEffect("WPrik_1");

  if (s.Starter.rank == kRankJack) {  // his heels
    Score(s.Dealer, 2);
    s.DealPoints[s.Dealer] += 2;
    tally_.heels += 2;
    RedrawBoard(s.Dealer);
    SayPoints(s.Dealer, W("For Jack"), 2, BubbleColour::Blue);
    view_.PlayEffect("WPlMore");
  }
  CheckEndGame();
  return true;
}

// -------------------------------------------------------------------- Shows

void DealCycle::ReturnPlayedCards() {
  auto& s = state_;
  for (int k = s.PlayNext - 1; k >= 1; --k) {
    const int owner = s.PlayOwners[k];
    if (owner != 1 && owner != 2) continue;
    const int slot = s.HandCount[owner] + 1;
    s.HandCards[owner][slot] = s.PlayCards[k];
    s.HandRanks[owner][slot] = s.PlayRanks[k];
    s.HandValues[owner][slot] = s.PlayValues[k];
    s.HandCount[owner] += 1;
    view_.ClearTable();
    for (int shown = 1; shown < k; ++shown) view_.DrawPlayedCard(shown, s.PlayCards[shown]);
    view_.FlyCard(CardPlace{CardPlace::Kind::Table, 0, k}, CardPlace{CardPlace::Kind::Hand, owner, slot},
                  s.PlayCards[k], true);
    RedrawHand(owner, true);
    view_.PlayEffect("WHodsDo");
  }
}

// Counts the seat's hand with the starter, the jack of the starter's suit
// included, and scores it.
int DealCycle::CountShow(int seat) {
  auto& s = state_;
  const int points = ScoreShow(s.HandCards[seat], s.HandRanks[seat], s.HandValues[seat], s.CardsPerHand - 2,
                               s.Starter, false, s.CardsPerHand, s.CountingRules(), &s.LastBreakdown)
                         .points;
  s.HandPoints[seat] = points;
  Score(seat, points);
  tally_.hands += points;
  handShown_[seat] = true;
  return points;
}

void DealCycle::AfterShowPause() {
  if (!state_.IsNetwork()) return;
  view_.NetworkShowPause();
  view_.EnableActionButton(state_.LeadsSharedSteps());
}

// The pone's and the dealer's show: announce, count the seat's hand with the
// starter, and move on to the next show.
bool DealCycle::ShowHand(int stage, bool announce) {
  auto& s = state_;
  if (s.Stage != stage) return false;
  const bool pone = stage == kStagePoneShow;
  if (announce) {
    TextBuffer word;
    word << (pone ? "hhva1" : "hhva2");
    AppendRole(word);
    Announce(word.View());
  }
  if (s.IsNetwork()) view_.EnableActionButton(false);

  if (pone) ReturnPlayedCards();
  const int seat = pone ? s.Pone : s.Dealer;
  const int points = CountShow(seat);
  SayPoints(seat, W("For show"), points, BubbleColour::Green);
  SayName(3 - seat);
  RedrawBoard(seat);
  view_.ShowCountBreakdown(s.LastBreakdown);
  view_.PlayEffect(points > 0 ? "WPlMore" : "WDiPass");

  s.Stage = pone ? kStageDealerShow : kStageCribShow;
  AfterShowPause();
  CheckEndGame();
  return true;
}

bool DealCycle::ShowHandPone(bool announce) { return ShowHand(kStagePoneShow, announce); }
bool DealCycle::ShowHandDealer(bool announce) { return ShowHand(kStageDealerShow, announce); }

bool DealCycle::ShowCrib(bool announce) {
  auto& s = state_;
  if (s.Stage != kStageCribShow) return false;
  if (announce) {
    TextBuffer word;
    word << "hocri";
    AppendRole(word);
    Announce(word.View());
  }
  if (s.IsNetwork()) view_.EnableActionButton(false);

  // Turn the crib over in two steps.
  view_.DrawCribCard(1, s.CribCards[1], true);
  for (int k = 2; k <= 4; ++k) view_.DrawCribCard(k, s.CribCards[k], false);
  view_.PlayEffect("WPrik_1");
  for (int k = 1; k <= 4; ++k) view_.DrawCribCard(k, s.CribCards[k], true);
  view_.PlayEffect("WPrik_2");

  // By the game's rules the crib scores no point for the jack of the starter's suit.
  const int points = ScoreShow(s.CribCards, s.CribRanks, s.CribValues, 4, s.Starter, true, s.CardsPerHand,
                               s.CountingRules(), &s.LastBreakdown)
                         .points;
  s.CribPoints[s.Dealer] = points;
  Score(s.Dealer, points);
  tally_.crib += points;
  cribShown_ = true;

  SayPoints(s.Dealer, W("For Crib"), points, BubbleColour::Violet);
  RedrawBoard(s.Dealer);
  view_.ShowCountBreakdown(s.LastBreakdown);
  view_.PlayEffect(points > 0 ? "WPlMore" : "WDiPass");

  view_.SetActionButton(W("Next Round"), !s.IsNetwork());
  s.Stage = kStageDealOver;
  AfterShowPause();
  CheckEndGame();
  view_.SaveRecording();
  return true;
}

// ----------------------------------------------------------- Next and end

bool DealCycle::NextDeal() {
  auto& s = state_;
  if (s.Stage != kStageDealOver) return false;
  view_.SetTableTimer(false);
  if (s.Mode == TableMode::TourSeat1) {
    Announce("bnext");  // the server deals the next deal to both seats
    return true;
  }
  StartDeal(true);
  return true;
}

bool DealCycle::CheckEndGame() {
  const auto& s = state_;
  if (s.Score[1] < s.Target() && s.Score[2] < s.Target()) return false;
  EndGame();
  return true;
}

void DealCycle::EndGame() {
  auto& s = state_;
  view_.SetActionButton(W("Total of game"), s.Mode != TableMode::TourSeat2);
  view_.PlayEffect("WHodOtb");
  s.Stage = kStageGameOver;
  s.GameOver = true;
  view_.StopMoveClocks();
}

bool DealCycle::ResultStep() {
  auto& s = state_;
  if (s.Stage != kStageGameOver) return false;
  view_.SetActionButton(W("Next Round"), false);
  view_.SetExitButton(W("Exit to menu"), true, true);
  s.GameOver = true;
  s.GameDiff = s.Score[2] - s.Score[1];
  s.ScoreAll = s.ScoreBeg + s.GameDiff;
  view_.ShowGameResultPanels(-s.GameDiff, s.GameDiff);
  view_.PlayEffect(s.GameDiff < 0 ? "WKoBads" : "WKoGood");
  s.Stage = kStageResultShown;
  if (s.IsTournament()) {
    if (s.Mode == TableMode::TourSeat1) view_.ReportTournamentResult(s.GameDiff);
    view_.DisableChatInput();
    view_.StopMoveClocks();
  }
  return true;
}

// ------------------------------------------------------------------ Inputs

void DealCycle::PressAction() {
  const auto& s = state_;
  // The opening, the starter, the shows and the next deal are the LAN host's
  // or tournament seat 1's to make; the other machine replays them.
  const bool leads = s.LeadsSharedSteps();
  if (s.DealPhase == 1 && !s.GameOver) {
    if (leads) OpeningPress(true);
    return;
  }
  if (!leads && s.Stage != kStageSeat2Plays && s.Stage != kStageGameOver) return;
  switch (s.Stage) {
    case kStageCribComplete: TurnStarter(true); break;
    case kStageSeat2Plays:
      if (!AnyCardFits(2)) PlayCard(2, 0, true, true);
      break;
    case kStagePoneShow: ShowHandPone(true); break;
    case kStageDealerShow: ShowHandDealer(true); break;
    case kStageCribShow: ShowCrib(true); break;
    case kStageDealOver: NextDeal(); break;
    case kStageGameOver: ResultStep(); break;
    default: break;
  }
}

void DealCycle::ClickOwnCard(int slot) {
  const auto& s = state_;
  if (s.DealPhase != 2 || slot < 1 || slot > s.HandCount[2]) return;
  if (s.Stage == kStageSeat2Discards) {
    DiscardToCrib(2, slot, true);
  } else if (s.Stage == kStageSeat2Plays) {
    if (!CardFits(s.HandValues[2][slot])) view_.PlayEffect("WWrongs");
    else PlayCard(2, slot, false, true);
  }
}

}  // namespace ruzaduvo::engine
