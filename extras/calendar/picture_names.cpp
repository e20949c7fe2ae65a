#include "extras/calendar/picture_names.h"

namespace ruzaduvo::calendar {
namespace {

constexpr std::array<std::string_view, 34> kRowPictures = {
    "R_NEWYEAR", "R_RUSORDN", "R_RUSGEOR", "R_ALLPROG", "R_USABLAG", "R_PASHA00", "R_PRAKRES",
    "R_ROGDEST", "R_USAFLAG", "R_RUSZNAN", "R_RUSFLAG", "R_LOVE000", "R_USAPATR", "R_1April0",
    "R_1May000", "R_ISPFLAG", "R_FRAFLAG", "R_BABY000", "R_FRAMUS0", "R_USA4JUL", "R_WAR0000",
    "R_OLD0000", "R_DEUFLAG", "R_TEACHER", "R_ENGFLAG", "R_HALLO00", "R_KATKRES", "R_8MARCH0",
    "R_EPIPHAN", "R_SPACE00", "R_KNOWLED", "R_MOTHER0", "R_SAINTS0", "R_CHURCH0"};

}  // namespace

std::span<const std::string_view> CalendarRowPictures() { return kRowPictures; }

std::vector<std::string_view> CalendarPackPictures() {
  std::vector<std::string_view> names{kLeafPicture};
  names.insert(names.end(), kZodiacPictures.begin(), kZodiacPictures.end());
  names.insert(names.end(), kAnimalPictures.begin(), kAnimalPictures.end());
  names.insert(names.end(), kRowPictures.begin(), kRowPictures.end());
  return names;
}

}  // namespace ruzaduvo::calendar
