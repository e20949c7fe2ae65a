#include "table/window/menu_screen.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>

#include "common/rounding.h"
#include "records/formats.h"
#include "table/drawing/own_picture.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

using common::RoundHalfEven;

QColor WindowColour(int backgroundColour, bool hasPicture, int menuDesign) {
  if (menuDesign == 2) return QColor(0x78, 0x00, 0xC8);
  static const QColor kColours[] = {{0x00, 0x80, 0x00}, {0x80, 0x00, 0x00}, {0x80, 0x40, 0x00}, {0x80, 0x80, 0x00},
                                    {0x00, 0x80, 0x80}, {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}};
  if (!hasPicture || backgroundColour < 0 || backgroundColour > 6) return kColours[0];
  return kColours[backgroundColour];
}

namespace {

QString Columns(const QString& name, const QString& games, const QString& value) {
  return ' ' + name.left(20).leftJustified(20) + games.rightJustified(8) + value.rightJustified(10) + ' ';
}

}  // namespace

QString ClubRow(const records::PlayerRecord& record, bool byRating) {
  const QString value = byRating ? Utf8(records::Rating2(records::MicroToRating(record.rating_micro), 0))
                                 : QString::number(record.score);
  return Columns(StoredName(record.name), QString::number(record.kon), value);
}

QString ClubHeader(bool byRating) {
  QStringList parts = Word(" The members of club    Games    Score ").trimmed().split(QRegularExpression("\\s{2,}"));
  while (parts.size() < 3) parts << QString();
  if (byRating) parts[2] = Word("Rating");
  return Columns(parts[0], parts[1], parts[2]);
}

MenuScreen::MenuScreen(QWidget& form) : form_(form) {
  auto make = [&](std::function<void()> click) {
    auto* b = new TMoxCardsButton(&form_);
    b->hide();
    if (click) connect(b, &QPushButton::clicked, this, [click] { click(); });
    return b;
  };
  for (int slot = 1; slot <= 6; ++slot) Button[slot] = make([this, slot] { if (onPlayer) onPlayer(slot); });
  Button9 = make([this] { if (onTopTen) onTopTen(); });
  Button10 = make([this] { if (onOptions) onOptions(); });
  Button11 = make([this] { if (onExit) onExit(); });
  BHistory = make([this] { if (onHistory) onHistory(); });
  BMode = make([this] { if (onMode) onMode(); });
  for (int k = 1; k <= 4; ++k) {
    Panel[k] = make(nullptr);
    Panel[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel[k]->setFocusPolicy(Qt::NoFocus);
  }
  for (int i = 0; i < 2; ++i) {
    gifs_[i] = new QLabel(&form_);
    gifs_[i]->hide();
    gifs_[i]->setScaledContents(true);
    gifs_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* buffer = new QBuffer(this);
    QFile file(QStringLiteral(":/own/GifMenu%1").arg(i + 1));
    if (file.open(QIODevice::ReadOnly)) buffer->setData(file.readAll());
    movies_[i] = new QMovie(buffer, QByteArray(), this);
    gifs_[i]->setMovie(movies_[i]);
  }
  ApplyLanguage();
}

QList<TMoxCardsButton*> MenuScreen::AllButtons() const {
  QList<TMoxCardsButton*> all;
  for (int slot = 1; slot <= 6; ++slot) all << Button[slot];
  all << Button9 << Button10 << Button11 << BHistory << BMode;
  for (int k = 1; k <= 4; ++k) all << Panel[k];
  return all;
}

void MenuScreen::ApplyLanguage() {
  Button[6]->setText(Word("New Player"));
  Button9->setText(Word("Top Ten"));
  Button10->setText(Word("Options"));
  Button11->setText(Word("Exit"));
  BHistory->setText(Word("History"));
  BMode->setText(Word("Mode"));
  Panel[4]->setText(ClubHeader(look_.byRating));
}

void MenuScreen::StyleButtons(const MenuLook& look) {
  const bool design2 = look.menuDesign == 2;
  for (auto* b : AllButtons()) {
    b->SetNata(look.newButtons);
    b->SetColorMouse(QColor(255, 255, 0));
    b->SetKLightSB(0);
  }
  for (int slot = 1; slot <= 6; ++slot) {
    Button[slot]->SetColorSB(design2 ? TColorSB::DCards : TColorSB::DNavy);
    Button[slot]->SetFontColour(design2 ? QColor(0xC8, 0xAF, 0x32) : QColor(0, 255, 255));
  }
  if (look.currentSlot >= 1 && look.currentSlot <= 5) {
    Button[look.currentSlot]->SetColorSB(design2 ? TColorSB::DNavy : TColorSB::DBlue);
    Button[look.currentSlot]->SetFontColour(QColor(255, 255, 255));
  }
  for (auto* b : {Button9, Button10, Button11, BHistory, BMode}) {
    b->SetColorSB(design2 ? TColorSB::DCards : TColorSB::DRed);
    b->SetFontColour(design2 ? QColor(0xC8, 0xAF, 0x32) : QColor(255, 255, 255));
  }
  for (int k = 1; k <= 3; ++k) {
    Panel[k]->SetColorSB(design2 ? TColorSB::DCards : TColorSB::DBlue);
    Panel[k]->SetFontColour(look.newButtons ? QColor(255, 255, 255) : QColor(0xFF, 0xC8, 0xFF));
  }
  if (design2) {
    Panel[4]->SetColorSB(TColorSB::DCards);
    Panel[4]->SetKLightSB(50);
    Panel[4]->SetFontColour(QColor(0x80, 0x32, 0x32));
  } else {
    Panel[4]->SetColorSB(TColorSB::DBlue);
    Panel[4]->SetFontColour(look.newButtons ? QColor(0, 0, 255) : QColor(0xC8, 0xFF, 0xFF));
  }
}

void MenuScreen::DrawMenuScreen(const TableLayout& layout, const FontRoles& fonts, const MenuLook& look,
                                const records::PlayerLines& lines) {
  layout_ = layout;
  look_ = look;
  showing_ = true;
  const auto& s = layout.Scales();
  const int row = RoundHalfEven(30 * s.scale);
  auto place = [&](QWidget* w, double left, double top, double width) {
    w->setGeometry(RoundHalfEven(left), RoundHalfEven(top), RoundHalfEven(width), row);
    w->show();
  };
  const double sx = s.scaleX, sy = s.scaleY;
  for (int k = 1; k <= 3; ++k) place(Panel[k], 230 * sx, 90 * sy + (k - 1) * row, 300 * sx);
  place(Panel[4], 180 * sx, 265 * sy - row - RoundHalfEven(10 * s.scale), 400 * sx);
  for (int k = 1; k <= 5; ++k) place(Button[k], 180 * sx, 265 * sy + (k - 1) * row, 400 * sx);
  place(Button[6], 280 * sx, 265 * sy + 5 * row + RoundHalfEven(10 * s.scale), 200 * sx);
  place(Button9, 40 * sx, 225 * sy, 100 * sx);
  place(Button10, 620 * sx, 225 * sy, 100 * sx);
  place(BHistory, 40 * sx, 255 * sy, 100 * sx);
  place(BMode, 620 * sx, 255 * sy, 100 * sx);
  place(Button11, 330 * sx, 465 * sy, 100 * sx);

  // Fonts: the decor face for the buttons, a fixed-pitch face for the list.
  const double f = s.windowSizeMode == 1 ? 1.0 : 0.9;
  const QFont decor =
      fonts.Font(FontRole::Decor, RoundHalfEven(fonts.ScaledFontSize(20, FontRole::Decor) * s.scale * f));
  const QFont list = s.windowSizeMode == 1
                         ? fonts.Font(FontRole::Fixed, fonts.ScaledFontSize(11, FontRole::Fixed))
                         : fonts.Font(FontRole::Conew, fonts.ScaledFontSize(RoundHalfEven(16 * s.scale), FontRole::Conew));
  for (auto* b : {Button[6], Button9, Button10, Button11, BHistory, BMode}) b->setFont(decor);
  for (int k = 1; k <= 5; ++k) Button[k]->setFont(list);
  for (int k = 1; k <= 4; ++k) Panel[k]->setFont(list);

  // The club list and the leaders of the series top ten.
  for (int k = 1; k <= 5; ++k) {
    std::optional<records::PlayerRecord> record;
    if (static_cast<int>(lines.size()) >= k) record = records::ParseRecordLine(lines[k - 1]);
    Button[k]->setText(record ? ClubRow(*record, look.byRating) : QString());
    Button[k]->setEnabled(record.has_value());
  }
  const bool medals = look.newButtons && s.scale >= 1.6;
  for (int k = 1; k <= 3; ++k) {
    const int line = records::kTopTenFirstLine + k - 1;
    std::optional<records::TopTenEntry> entry;
    if (static_cast<int>(lines.size()) >= line) entry = records::ParseTopTenLine(lines[line - 1]);
    Panel[k]->setText(entry ? QString::number(k) + ". " + StoredName(entry->name).leftJustified(20) +
                                  QString::number(entry->score).rightJustified(6)
                            : QString());
    Panel[k]->SetGlyph(medals ? OwnPicture(QStringLiteral("GMEDAL0%1").arg(k)) : QImage());
  }
  StyleButtons(look);
  ApplyLanguage();

  for (int i = 0; i < 2; ++i) {
    gifs_[i]->setGeometry(SidePictureArea(i, 0));
    gifs_[i]->setVisible(look.gifAnimation);
    if (look.gifAnimation) movies_[i]->start();
    else movies_[i]->stop();
  }
}

QRect MenuScreen::SidePictureArea(int side, int outward) const {
  const int shift = side == 0 ? -outward : outward;
  return layout_.PlaceArea((side == 0 ? 15 : 585) + shift, 15, (side == 0 ? 175 : 745) + shift, 215);
}

void MenuScreen::MoveSidePicturesOutward(bool outward) {
  if (!showing_) return;
  // 20 design pixels, as far as the right one can go without leaving the
  // window (its area ends 15 short of the edge); both move alike.
  for (int i = 0; i < 2; ++i) gifs_[i]->setGeometry(SidePictureArea(i, outward ? 15 : 0));
}

QRect MenuScreen::ButtonsArea() const {
  QRect area = Panel[4]->geometry();
  for (int k = 1; k <= 6; ++k) area |= Button[k]->geometry();
  return area;
}

void MenuScreen::Hide() {
  showing_ = false;
  for (auto* b : AllButtons()) b->hide();
  for (int i = 0; i < 2; ++i) {
    gifs_[i]->hide();
    movies_[i]->stop();
  }
}

void MenuScreen::Paint(QPainter& p) const {
  if (!showing_) return;
  const auto& s = layout_.Scales();
  const int row = RoundHalfEven(30 * s.scale);
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QString code = Utf8(UiLanguage().Code());
  p.drawImage(layout_.PlaceArea(180, 12, 580, 82), OwnPicture("Cap" + code));
  const QRect title(RoundHalfEven(230 * s.scaleX), RoundHalfEven(90 * s.scaleY) - RoundHalfEven(5 * s.scale),
                    RoundHalfEven(300 * s.scaleX), 3 * row + RoundHalfEven(10 * s.scale));
  p.drawImage(title, OwnPicture(QStringLiteral("GTitle")));
  const QString banner = (look_.network ? QStringLiteral("Net__") : QStringLiteral("Elite")) + code;
  const QImage& ribbon = OwnPicture(banner);
  if (!ribbon.isNull()) {
    const int top = title.bottom() + RoundHalfEven(4 * s.scale);
    const int bottom = RoundHalfEven(265 * s.scaleY) - row - RoundHalfEven(12 * s.scale);
    const int h = std::max(1, bottom - top);
    const int w = ribbon.width() * h / std::max(1, ribbon.height());
    p.drawImage(QRect(RoundHalfEven(380 * s.scaleX) - w / 2, top, w, h), ribbon);
  }
  p.restore();
}

}  // namespace ruzaduvo::table
