#include "extras/radio/radio_artwork.h"

#include <QPainter>

#include "extras/radio/radio_files.h"
#include "extras/radio/station_list.h"
#include "packs/pack_names.h"

namespace ruzaduvo::radio {

bool LoadDialogArtwork(const packs::PackFolders& folders, DialogArtwork& art) {
  packs::PackReader pack(folders, QString::fromLatin1(kRadioPackFile));
  if (!pack.IsOpen()) return false;
  art.on = pack.Png(QStringLiteral("RRADIO_MAING"));
  art.off = pack.Png(QStringLiteral("RRADIO_MAINR"));
  art.volume.clear();
  for (int step = 0; step <= 10; ++step)
    art.volume << pack.Png(QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')));
  art.frame = pack.Png(QStringLiteral("RRADIO_RAMKA"));
  return true;
}

QImage LoadStationLogo(const packs::PackFolders& folders, const QString& name) {
  packs::PackReader pack(folders, QString::fromLatin1(kRadioPackFile));
  QImage logo = pack.Png(name);
  if (logo.isNull()) logo = pack.Png(QString::fromLatin1(kDefaultLogo));
  return logo;
}

QImage LogoInFrame(const QImage& frame, const QImage& logo) {
  if (frame.isNull()) return logo;
  QImage out = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (logo.isNull()) return out;
  // The frame's opening is its middle; a logo larger than it is shrunk.
  const QSize room = frame.size() * 0.8;
  const QImage fitted = logo.width() > room.width() || logo.height() > room.height()
                            ? logo.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : logo;
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage((out.width() - fitted.width()) / 2, (out.height() - fitted.height()) / 2, fitted);
  return out;
}

MenuArtwork LoadMenuArtwork(const packs::PackFolders& folders) {
  MenuArtwork art;
  {
    packs::PackReader graphics(folders, packs::kPackGraphics);
    art.shelf = graphics.Png(QStringLiteral("GPolkaNw"));
  }
  packs::PackReader own(folders, QString());
  art.set = own.Png(QStringLiteral("GRadioA"));
  art.lamps[int(RadioLamp::Unavailable)] = own.Png(QStringLiteral("GRadioB"));
  art.lamps[int(RadioLamp::Off)] = own.Png(QStringLiteral("GRadioR"));
  art.lamps[int(RadioLamp::On)] = own.Png(QStringLiteral("GRadioG"));
  return art;
}

QImage MenuPicture(const MenuArtwork& art, RadioLamp lamp) {
  QImage picture(kMenuPictureWidth, kMenuPictureHeight, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  for (const QImage* layer : {&art.shelf, &art.set, &art.lamps[int(lamp)]})
    if (!layer->isNull()) p.drawImage(0, 0, *layer);
  return picture;
}

}  // namespace ruzaduvo::radio
