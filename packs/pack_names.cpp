#include "packs/pack_names.h"

#include <array>
#include <set>

namespace ruzaduvo::packs {
namespace {

constexpr std::array<const char*, kCardSetCount> kPrefixes = {
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

constexpr std::array<const char*, 10> kBackBases = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                    "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
constexpr std::array<const char*, kBackSetCount> kBackPrefixes = {
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};
constexpr std::array<const char*, kBackgroundColours> kColourCodes = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

int ValidSet(int set) { return set >= 0 && set < kCardSetCount ? set : 0; }

}  // namespace

CardSetInfo CardSet(int set) {
  set = ValidSet(set);
  CardSetInfo info;
  info.prefix = QString::fromLatin1(kPrefixes[set]);
  info.pipPrefix = info.prefix;
  info.acePrefix = info.prefix;
  switch (set) {
    case 6: info.pipPrefix = QStringLiteral("Mod"); break;
    case 7: case 10: case 13:
      info.pipPrefix = info.acePrefix = QStringLiteral("Mod");
      break;
    case 19: case 20:
      info.pipPrefix = info.acePrefix = QStringLiteral("Sea");
      break;
    case 25: info.pipPrefix = QStringLiteral("Rhi"); break;
    case 27: info.pipPrefix = QStringLiteral("Big"); break;
    default: break;
  }
  info.symbolPrefix = set == 11 ? QStringLiteral("Mod") : info.pipPrefix;
  info.pack = PackForCardSet(set);
  info.wide = IsWideCardSet(set);
  return info;
}

bool IsWideCardSet(int set) {
  set = ValidSet(set);
  return set <= 27 || set == 40 || set == 45;
}

QString PackForCardSet(int set) {
  set = ValidSet(set);
  if (set == 0) return {};
  if (set <= 31) return kPackCardsA;
  if (set <= 39) return kPackCardsB;
  return kPackCardsC;
}

QString SuitCode(int suit) {
  static const std::array<QString, kSuits> codes = {"Ch", "Bu", "Kr", "Pi"};
  return codes.at(suit);
}

QString SuitSymbolBase(int suit) {
  static const std::array<QString, kSuits> names = {"Cher", "Bubi", "Kres", "Piki"};
  return names.at(suit);
}

QString RankCode(int rank) {
  static const std::array<QString, kRanks> codes = {"02", "03", "04", "05", "06", "07", "08",
                                                    "09", "10", "2J", "3Q", "4K", "5A"};
  return codes.at(rank);
}

QString FaceName(int set, int rank, int suit, bool large) {
  const CardSetInfo info = CardSet(set);
  const QString& prefix = rank <= 8 ? info.pipPrefix : rank == 12 ? info.acePrefix : info.prefix;
  return SuitCode(suit) + RankCode(rank) + prefix + (large ? QStringLiteral("B") : QString());
}

QString SymbolName(int set, int suit, bool large) {
  return SuitSymbolBase(suit) + CardSet(set).symbolPrefix + (large ? QStringLiteral("B") : QString());
}

int BackCount(int backSet) { return backSet >= 8 && backSet <= 11 ? 10 : 7; }

QString BackBaseName(int index1) { return QString::fromLatin1(kBackBases.at(index1 - 1)); }

QString BackSetPrefix(int backSet) {
  return backSet >= 0 && backSet < kBackSetCount ? QString::fromLatin1(kBackPrefixes[backSet]) : QString();
}

QString BackSuffix(bool native, bool wide) {
  if (native) return {};
  return wide ? QStringLiteral("B") : QStringLiteral("U");
}

QString BackName(int backSet, int index1, const QString& suffix) {
  return BackBaseName(index1) + BackSetPrefix(backSet) + suffix;
}

QString BackgroundColourCode(int colour) { return QString::fromLatin1(kColourCodes.at(colour)); }

bool IsOwnBackground(int picture, int colour) { return picture == 2 && colour == 0; }

QString BackgroundName(int picture, int colour, bool large) {
  const QString suffix = large ? QStringLiteral("B") : QString();
  if (IsOwnBackground(picture, colour)) return QStringLiteral("FonG") + suffix;
  return QStringLiteral("Fon%1").arg(picture, 2, 10, QLatin1Char('0')) + BackgroundColourCode(colour) + suffix;
}

QStringList PackResourceNames(const QString& packFile) {
  QStringList names;
  std::set<QString> seen;
  auto add = [&](const QString& name) {
    if (seen.insert(name).second) names << name;
  };
  if (packFile == kPackBackgrounds) {
    // picture by picture and size by size: the generator reuses its work
    // across the colours of one picture
    for (int picture = 1; picture <= kBackgroundPictures; ++picture)
      for (bool large : {false, true})
        for (int colour = 0; colour < kBackgroundColours; ++colour)
          if (!IsOwnBackground(picture, colour)) add(BackgroundName(picture, colour, large));
    return names;
  }
  for (int set = 1; set < kCardSetCount; ++set) {
    if (PackForCardSet(set) != packFile) continue;
    for (bool large : {false, true}) {
      for (int rank = 0; rank < kRanks; ++rank)
        for (int suit = 0; suit < kSuits; ++suit) add(FaceName(set, rank, suit, large));
      for (int suit = 0; suit < kSuits; ++suit) add(SymbolName(set, suit, large));
    }
  }
  if (packFile == kPackCardsB) {
    for (int backSet = 1; backSet < kBackSetCount; ++backSet)
      for (int i = 1; i <= BackCount(backSet); ++i)
        for (const QString& suffix : {QString(), QStringLiteral("B"), QStringLiteral("U")})
          add(BackName(backSet, i, suffix));
    for (int i = 1; i <= BackCount(0); ++i) add(BackName(0, i, QStringLiteral("U")));
  }
  return names;
}

QStringList OwnResourceNames() {
  QStringList names;
  for (bool large : {false, true}) {
    for (int rank = 0; rank < kRanks; ++rank)
      for (int suit = 0; suit < kSuits; ++suit) names << FaceName(0, rank, suit, large);
    for (int suit = 0; suit < kSuits; ++suit) names << SymbolName(0, suit, large);
    for (int i = 1; i <= BackCount(0); ++i) names << BackName(0, i, large ? QStringLiteral("B") : QString());
    names << BackgroundName(2, 0, large);
  }
  return names;
}

}  // namespace ruzaduvo::packs
