// Cards as a person writes them on the command line: rank A, 2..10 (or T), J,
// Q, K and suit H, D, C, S, in any case ("10d", "Qs", "ah").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/card.h"

namespace ruzaduvo::cli {

std::optional<engine::CardCode> ParseCard(std::string_view text);
std::string CardText(engine::CardCode card);

// Splits "5C,10D" at commas; an empty text gives no cards.
std::vector<std::string> SplitList(std::string_view text);

}  // namespace ruzaduvo::cli
