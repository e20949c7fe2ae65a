// The names of the calendar pack's pictures.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace ruzaduvo::calendar {

// The empty leaf under every picture, 60 x 100.
inline constexpr std::string_view kLeafPicture = "R_BASE";

// The signs of the zodiac, Aries .. Pisces.
inline constexpr std::array<std::string_view, 12> kZodiacPictures = {
    "R_01", "R_02", "R_03", "R_04", "R_05", "R_06", "R_07", "R_08", "R_09", "R_10", "R_11", "R_12"};

// The animals of the years: rat, ox, tiger, rabbit, dragon, snake, horse,
// goat, monkey, rooster, dog, pig.
inline constexpr std::array<std::string_view, 12> kAnimalPictures = {
    "R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB", "R_VOSDRAG", "R_VOSSNAK",
    "R_VOSHORS", "R_VOSKOZA", "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};

// The pictures the holiday rows may name; the pack draws exactly these.
std::span<const std::string_view> CalendarRowPictures();

// Every picture the pack holds: the leaf, the signs, the animals and the
// row pictures.
std::vector<std::string_view> CalendarPackPictures();

}  // namespace ruzaduvo::calendar
