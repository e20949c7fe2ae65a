#include "table/artwork/contact_sheet.h"

#include <QPainter>

namespace ruzaduvo::packs {

QImage DrawContactSheet(Artwork& artwork, const ContactSheetOptions& options) {
  ArtSettings& settings = artwork.Settings();
  settings.cardSet = options.cardSet;
  settings.backSet = options.backSet;
  settings.backgroundPicture = options.backgroundPicture;
  settings.backgroundColour = options.backgroundColour;
  const double scale = options.native ? 1.0 : 2.0;
  const QSize client(qRound(760 * scale), qRound(500 * scale));
  artwork.SetTableSize(options.native ? 1 : 5, scale, client);
  artwork.LoadBackground(1);
  artwork.LoadCardSet();

  const int cw = artwork.CardWidth(), ch = artwork.CardHeight();
  const int gap = options.native ? 4 : 8;
  const int columns = 13;
  const int width = columns * (cw + gap) + gap;
  const int facesHeight = 4 * (ch + gap) + gap;
  const int backsHeight = ch + 2 * gap;
  const QImage& background = artwork.TableBackground();
  const int bgHeight = background.isNull() ? 0 : qRound(double(background.height()) * width / background.width());
  QImage sheet(width, facesHeight + backsHeight + bgHeight, QImage::Format_RGB32);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!background.isNull()) {
    p.drawImage(QRect(0, 0, width, facesHeight + backsHeight), background);
    p.drawImage(QRect(0, facesHeight + backsHeight, width, bgHeight), background);
  } else {
    sheet.fill(QColor(20, 90, 40));
  }
  auto outline = [&](int x, int y) {
    if (!options.native) return;
    p.setPen(Qt::black);
    p.drawLine(x + 2, y, x + 68, y);
    p.drawLine(x + 2, y + 95, x + 68, y + 95);
    p.drawLine(x, y + 2, x, y + 93);
    p.drawLine(x + 70, y + 2, x + 70, y + 93);
  };
  for (int suit = 0; suit < kSuits; ++suit)
    for (int rank = 0; rank < kRanks; ++rank) {
      const int x = gap + rank * (cw + gap), y = gap + suit * (ch + gap);
      outline(x, y);
      const QImage face = artwork.CardFace(rank, suit);
      if (options.native) p.drawImage(x + 1, y + 1, face);
      else p.drawImage(QRect(x, y, cw, ch), face);
    }
  int x = gap;
  const int y = facesHeight + gap;
  for (int i = 1; i <= artwork.BackCountLoaded(); ++i, x += cw + gap) {
    outline(x, y);
    if (options.native) p.drawImage(x + 1, y + 1, artwork.Back(i));
    else p.drawImage(QRect(x, y, cw, ch), artwork.Back(i));
  }
  for (int suit = 0; suit < kSuits; ++suit) {
    const QImage large = artwork.SuitSymbol(suit, true);
    const QImage small = artwork.SuitSymbol(suit, false);
    p.drawImage(x + suit * 46, y, large);
    p.drawImage(x + suit * 46 + 10, y + 48, small);
  }
  return sheet;
}

}  // namespace ruzaduvo::packs
