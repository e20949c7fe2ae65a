// The radio's pictures, drawn at build time. The radio pack MoxRadio02.dll
// holds the dialog's on and off pictures, the eleven volume pictures, the
// logo frame and one logo for every logo name of the station list; the
// program's own pictures hold the menu's radio set and its three lamps.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "assets/pictures/picture_set.h"

namespace ruzaduvo::assets::radio {

// Logo 96 x 64, frame 120 x 88 (the logo in its middle), on/off 72 x 72,
// volume 150 x 32; the menu layers are 220 x 125, one over the other.
inline constexpr int kLogoWidth = 96, kLogoHeight = 64;
inline constexpr int kFrameWidth = 120, kFrameHeight = 88;
inline constexpr int kSwitchSize = 72;
inline constexpr int kVolumeWidth = 150, kVolumeHeight = 32;
inline constexpr int kMenuWidth = 220, kMenuHeight = 125;

inline const QString kLogoPrefix = QStringLiteral("RRADIO_LOGO_");
inline const QString kUnknownLogo = QStringLiteral("RRADIO_LOGO_RADIOUN");
inline const QString kDefaultStationLogo = QStringLiteral("RRADIO_LOGO_AVTORADIO");

// The logo names of a station list (Windows-1251 lines, "#" comments), in
// order and each once, always with the two fixed ones. A line without a
// logo name names the unknown-station logo.
QStringList ListLogoNames(const QByteArray& list);

// One logo: the letters of its name (after "RRADIO_LOGO_", "_" starting a
// new line) on a disc or a rounded tile; `index` chooses colour and shape,
// so neighbours in the list differ.
QImage StationLogo(const QString& name, int index);

QList<Picture> RadioPackPictures(const QStringList& logoNames);
// "GRadioA" (the set), "GRadioB", "GRadioR", "GRadioG" (the lamps).
QList<Picture> RadioOwnPictures();

// A contact sheet: every picture, and below them the menu picture on its
// shelf with each lamp and the dialog's pictures as the dialog lays them.
QImage RadioSheet(const QList<Picture>& pack, const QList<Picture>& own, const QImage& shelf);

}  // namespace ruzaduvo::assets::radio
