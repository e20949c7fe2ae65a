// The radio's pictures. From the radio pack "MoxRadio02.dll": the on and off
// pictures of the dialog, the eleven volume pictures, the frame and the
// station logos. The menu picture is built from the graphics pack's shelf
// "GPolkaNw" and the program's own "GRadioA" (the set) and state lamps
// "GRadioB" (unavailable), "GRadioR" (off), "GRadioG" (on), all 220 x 125
// and laid one over the other. Each pack is opened for one load; a picture
// a pack lacks comes back null and is drawn without.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "packs/pack_files.h"

namespace ruzaduvo::radio {

inline constexpr int kMenuPictureWidth = 220;
inline constexpr int kMenuPictureHeight = 125;
// The music player's buttons stand in the bottom 70 pixels of the window.
inline constexpr int kMusicRowHeight = 70;

struct DialogArtwork {
  QImage on;              // "RRADIO_MAING"
  QImage off;             // "RRADIO_MAINR"
  QList<QImage> volume;   // "RRADIO_VOLUME00" .. "RRADIO_VOLUME10"
  QImage frame;           // "RRADIO_RAMKA"
};

// False when the radio pack cannot be opened.
bool LoadDialogArtwork(const packs::PackFolders& folders, DialogArtwork& art);

// A station's logo; "RRADIO_LOGO_RADIOUN" stands in for a name the pack
// lacks (a list newer than the pack). Null without the pack.
QImage LoadStationLogo(const packs::PackFolders& folders, const QString& name);

// The logo centred inside the frame (the frame's size); the logo alone
// without a frame.
QImage LogoInFrame(const QImage& frame, const QImage& logo);

enum class RadioLamp { Unavailable, Off, On };

struct MenuArtwork {
  QImage shelf;  // "GPolkaNw"
  QImage set;    // "GRadioA"
  QImage lamps[3];  // by RadioLamp: "GRadioB", "GRadioR", "GRadioG"
};

MenuArtwork LoadMenuArtwork(const packs::PackFolders& folders);

// The 220 x 125 menu picture: the shelf, the set and the lamp.
QImage MenuPicture(const MenuArtwork& art, RadioLamp lamp);

}  // namespace ruzaduvo::radio
