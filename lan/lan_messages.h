// The words two machines exchange in a LAN game: the hello and its reply,
// the deal, the six-character game words and the chat. All are Windows-1251
// bytes with fields at fixed places; nothing frames them on the wire.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/card.h"

namespace ruzaduvo::lan {

inline constexpr char kDefaultPort[] = "25666";
inline constexpr char kHelloWord[] = "mox";
inline constexpr char kGameNumber[] = "51";
inline constexpr char kProtocolNumber[] = "25";
inline constexpr char kGuestTag[] = "connect1";
inline constexpr char kHostTag[] = "connect2";
inline constexpr std::size_t kHelloFixedLength = 15;  // "mox" "51" "25" "connect1"
inline constexpr std::size_t kNameLength = 20;        // names travel padded to 20
inline constexpr std::size_t kDealLength = 314;
inline constexpr std::size_t kWordLength = 6;
inline constexpr char kAbort[] = "abort";

enum class Role { Host = 1, Guest = 2 };

// The guest's hello: "mox5125connect1" and the player's name (Windows-1251),
// padded with blanks to 20.
std::string GuestHello(std::string_view name);
// The name of a hello whose game and protocol numbers are ours; nothing for
// any other text.
std::optional<std::string> HelloName(std::string_view hello);
// The host's reply: "connect2" and the host's name padded to 20.
std::string HostReply(std::string_view name);

// A deal as the host sends it: 52 cards, their rank numbers and counting
// values, and the cards per hand.
struct Deal {
  engine::CardRow cards{};
  engine::ByteRow ranks{}, values{};
  int cardsPerHand = 6;
};
std::string DealMessage(const Deal& deal);
// The deal of a message, or nothing when it is not one the game can play: a
// wrong length, a card that is not a card or comes twice, a rank or value
// that does not belong to its card, cards per hand other than 5, 6 or 7.
std::optional<Deal> ParseDeal(std::string_view message);

// The address check of the start dialog: four parts of 1 to 3 characters
// joined by three dots, not ending with a dot.
bool IsAddressText(std::string_view address);

}  // namespace ruzaduvo::lan
