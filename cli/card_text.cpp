#include "card_text.h"

#include <cctype>

namespace ruzaduvo::cli {

using namespace engine;

std::optional<CardCode> ParseCard(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  std::string upper;
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string_view rankText = std::string_view(upper).substr(0, upper.size() - 1);
  const char suitChar = upper.back();

  int rank = 0;
  if (rankText == "A") rank = 1;
  else if (rankText == "J") rank = 11;
  else if (rankText == "Q") rank = 12;
  else if (rankText == "K") rank = 13;
  else if (rankText == "T" || rankText == "10") rank = 10;
  else if (rankText.size() == 1 && rankText[0] >= '2' && rankText[0] <= '9') rank = rankText[0] - '0';
  if (rank == 0) return std::nullopt;

  char suit = 0;
  switch (suitChar) {
    case 'H': suit = kSuitHearts; break;
    case 'D': suit = kSuitDiamonds; break;
    case 'C': suit = kSuitClubs; break;
    case 'S': suit = kSuitSpades; break;
    default: return std::nullopt;
  }
  return CardCode{RankChar(static_cast<std::uint8_t>(rank)), suit};
}

std::string CardText(CardCode card) {
  static constexpr std::string_view kRanks[14] = {"?", "A", "2", "3", "4", "5", "6", "7",
                                                  "8", "9", "10", "J", "Q", "K"};
  std::string text(kRanks[RankNumber(card.rank)]);
  switch (SuitIndex(card.suit)) {
    case 0: text += 'H'; break;
    case 1: text += 'D'; break;
    case 2: text += 'C'; break;
    case 3: text += 'S'; break;
    default: text += '?'; break;
  }
  return text;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    items.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

}  // namespace ruzaduvo::cli
