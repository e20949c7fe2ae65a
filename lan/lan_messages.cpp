/*
 * Builds and checks the fixed-layout LAN words. The hello and its reply are constant tags followed
 * by a name padded to 20, and HelloName accepts a hello only when all four fixed fields match,
 * returning the rest with its padding. A deal message is "b", then 52 two-character cards, their
 * ranks and counting values as two-digit numbers, and one digit for cards per hand. ParseDeal
 * rebuilds a Deal only when every field agrees with its card.
 */
#include "lan/lan_messages.h"

#include <array>

#include "common/text_lines.h"

namespace ruzaduvo::lan {

std::string GuestHello(std::string_view name) {
  return std::string(kHelloWord) + kGameNumber + kProtocolNumber + kGuestTag + common::PadRight(name, kNameLength);
}

std::optional<std::string> HelloName(std::string_view hello) {
  if (hello.size() < kHelloFixedLength) return std::nullopt;
  if (hello.substr(0, 3) != kHelloWord || hello.substr(3, 2) != kGameNumber || hello.substr(5, 2) != kProtocolNumber ||
      hello.substr(7, 8) != kGuestTag)
    return std::nullopt;
  return std::string(hello.substr(kHelloFixedLength));
}

std::string HostReply(std::string_view name) { return std::string(kHostTag) + common::PadRight(name, kNameLength); }

namespace {

void TwoDigits(std::string& out, int value) {
  // The tens digit is taken modulo 10, so only values 0 to 99 come back unchanged: 13 writes "13",
  // but 123 writes "23".
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

std::optional<int> ReadTwoDigits(std::string_view text, std::size_t at) {
  const char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::string DealMessage(const Deal& deal) {
  std::string out = "b";
  for (int k = 1; k <= engine::kDeckSize; ++k) {
    out += deal.cards[k].rank;
    out += deal.cards[k].suit;
  }
  for (int k = 1; k <= engine::kDeckSize; ++k) TwoDigits(out, deal.ranks[k]);
  for (int k = 1; k <= engine::kDeckSize; ++k) TwoDigits(out, deal.values[k]);
  out += static_cast<char>('0' + deal.cardsPerHand);
  return out;
}

std::optional<Deal> ParseDeal(std::string_view m) {
  if (m.size() != kDealLength || m[0] != 'b') return std::nullopt;
  Deal deal;
  std::array<bool, 64> seen{};
  for (int k = 1; k <= engine::kDeckSize; ++k) {
    // Cards sit at offsets 2k-1 and 2k, so card 1 is at 1-2 and card 52 at 103-104.
    const engine::CardCode card{m[2 * k - 1], m[2 * k]};
    const int rank = engine::RankNumber(card.rank);
    const int suit = engine::SuitIndex(card.suit);
    // seen refuses a deck that names one card twice.
    if (rank == 0 || suit < 0 || seen[rank * 4 + suit]) return std::nullopt;
    seen[rank * 4 + suit] = true;
    // For k = 1 the rank is read at 105-106 and the value at 209-210; for k = 52 they are at
    // 207-208 and 311-312, leaving 313 for the hand size.
    const auto r = ReadTwoDigits(m, 103 + 2 * k);  // 1-based 104 + 2k - 2
    const auto v = ReadTwoDigits(m, 207 + 2 * k);
    if (!r || !v || *r != rank || *v != engine::CountingValue(static_cast<std::uint8_t>(rank))) return std::nullopt;
    engine::PutCard(deal.cards, deal.ranks, deal.values, k, card);
  }
  const char n = m[kDealLength - 1];
  if (n < '5' || n > '7') return std::nullopt;
  deal.cardsPerHand = n - '0';
  return deal;
}

bool IsAddressText(std::string_view address) {
  if (address.empty() || address.back() == '.') return false;
  int parts = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = address.find('.', start);
    const std::size_t length = (dot == std::string_view::npos ? address.size() : dot) - start;
    if (length < 1 || length > 3) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts == 4;
}

}  // namespace ruzaduvo::lan
