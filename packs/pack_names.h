// Names of the card sets, card backs and table backgrounds, and which pack
// file holds each of them. Shared by the loader and the artwork generator.
#pragma once

#include <QString>
#include <QStringList>

namespace ruzaduvo::packs {

inline constexpr int kCardSetCount = 48;    // 0 is the program's own set
inline constexpr int kBackSetCount = 13;    // 0 is the program's own backs
inline constexpr int kBackgroundPictures = 10;
inline constexpr int kBackgroundColours = 7;
inline constexpr int kRanks = 13;           // index 0 = two .. 12 = ace
inline constexpr int kSuits = 4;            // hearts, diamonds, clubs, spades

inline const QString kPackCardsA = QStringLiteral("MoxCards06A.dll");
inline const QString kPackCardsB = QStringLiteral("MoxCards06B.dll");
inline const QString kPackCardsC = QStringLiteral("MoxCards06C.dll");
inline const QString kPackBackgrounds = QStringLiteral("MoxBackG03.dll");
inline const QString kPackGraphics = QStringLiteral("MoxCGraph1.dll");
inline const QString kPackCalendar = QStringLiteral("MoxCalendar01.dll");

// Native bitmap and large picture sizes.
inline constexpr int kNativeCardWidth = 69;
inline constexpr int kNativeCardHeight = 94;
inline constexpr int kLargeCardHeight = 198;
inline constexpr int kLargeWideWidth = 146;
inline constexpr int kLargeNarrowWidth = 126;
inline constexpr int kSmallSymbol = 20;
inline constexpr int kLargeSymbol = 40;

struct CardSetInfo {
  QString prefix;        // court cards
  QString pipPrefix;     // 2 .. 10
  QString acePrefix;     // aces
  QString symbolPrefix;  // suit symbols
  QString pack;          // empty for the program's own set
  bool wide = true;
};

// Card set 0..47; anything else is treated as set 0.
CardSetInfo CardSet(int set);
bool IsWideCardSet(int set);
QString PackForCardSet(int set);

// "Ch", "Bu", "Kr", "Pi" and "Cher", "Bubi", "Kres", "Piki" by suit index.
QString SuitCode(int suit);
QString SuitSymbolBase(int suit);
// "02".."10", "2J", "3Q", "4K", "5A" by rank index (0 = two .. 12 = ace).
QString RankCode(int rank);

// Size suffix of faces and symbols: "" at native size, "B" for pictures.
QString FaceName(int set, int rank, int suit, bool large);
QString SymbolName(int set, int suit, bool large);

// Backs: base names "Ob01Mo" .. "Ob10XX", set prefixes "", "Cl1" .. "Rus".
int BackCount(int backSet);
QString BackBaseName(int index1);  // 1..10
QString BackSetPrefix(int backSet);
// Suffix: "" at native size, "B" for wide cards, "U" for narrow ones.
QString BackSuffix(bool native, bool wide);
QString BackName(int backSet, int index1, const QString& suffix);

// Backgrounds: picture 1..10, colour 0..6; "FonG"/"FonGB" for picture 2
// colour 0, which is the program's own.
QString BackgroundColourCode(int colour);
QString BackgroundName(int picture, int colour, bool large);
bool IsOwnBackground(int picture, int colour);

// Every resource name a pack must hold, as the loader asks for it. For the
// background pack the names are JPEG resources.
QStringList PackResourceNames(const QString& packFile);
// Every name the program's own resources must hold.
QStringList OwnResourceNames();

}  // namespace ruzaduvo::packs
