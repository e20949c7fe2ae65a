/*
 * Builds the read-only view of a player's page: a PhotoFrame that paints the frame picture with
 * the photo or a default face, and an InfoPanel that stacks one InfoLine per information field
 * beside it. ShowInfo pushes each field of a TInfo14 into its line in InfoFields order. Each line
 * keeps the whole text but shows a cut copy, worked out again on every resize and font change. A
 * click on a line reaches InfoPanel::lineClicked with the whole text, and ClickOfLine, WebAddress
 * and ActOnInfoLine decide whether that text is copied, opened as an http or https address, or
 * ignored.
 */
#include "online/windows/info_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <functional>

#include "online/windows/own_picture.h"
#include "online/windows/photo_file.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::online {
namespace {

// Icon picture names indexed by line in the same order as InfoFields, so index n here and field n
// there describe the same line.
const char* const kIcons[kInfoLineCount] = {"GAcName1", "GAcName2",   "GAcAbout", "GAcTelephone",  "GAcEMail",
                                            "GAcWebSite", "GAcSkype", "GAcOK",    "GAcVK",         "GAcTelegram",
                                            "GAcFaceBook", "GAcTwitter", "GAcInstagramm", "GAcYouTube"};
// The top left of the photo window inside the frame picture; with kPhotoWidth and kPhotoHeight it
// gives the rectangle the photo is drawn into.
constexpr QPoint kPhotoOffset(8, 8);
constexpr QSize kFrameSize(216, 266);

// One line: its icon and its text, cut short with "…" when the page is
// narrower than the text; the whole text is the line's hint.
class InfoLine : public QWidget {
 public:
  // The text label ignores its own width hint, so a long text never widens the panel; Elide fits
  // the text to whatever width the layout gives instead.
  InfoLine(int line, std::function<void(int)> clicked, QWidget* parent)
      : QWidget(parent), line_(line), clicked_(std::move(clicked)) {
    icon_ = new QLabel(this);
    icon_->setFixedSize(24, 24);
    icon_->setPixmap(QPixmap::fromImage(OwnPicture(kIcons[line])));
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);  // another player's text is never markup
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_->setMinimumWidth(8);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon_);
    layout->addWidget(text_, 1);
  }
  // whole_ keeps the full text for Text and the hint, while the label only ever gets the cut copy.
  void SetText(const QString& text) {
    whole_ = text;
    // A hint takes markup as markup: another player's text goes in escaped.
    setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text));
    Elide();
  }
  const QString& Text() const { return whole_; }

 protected:
  void resizeEvent(QResizeEvent*) override { Elide(); }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) Elide();
    QWidget::changeEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Acts on release inside the line only, so pressing and dragging off the line does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clicked_(line_);
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    // Room for most lines whole: an e-mail address or a short web address.
    return {24 + 6 + metrics.averageCharWidth() * 34, std::max(24, metrics.height())};
  }

 private:
  // The width is clamped at 0 so a label not yet laid out never gets a negative width; the next
  // resizeEvent cuts the text again.
  void Elide() {
    text_->setText(QFontMetrics(text_->font()).elidedText(whole_, Qt::ElideRight, std::max(0, text_->width())));
  }

  int line_;
  std::function<void(int)> clicked_;
  QLabel* icon_;
  QLabel* text_;
  QString whole_;
};

}  // namespace

// Indexes follow InfoFields: 0 and 1, the two names, and any index outside 0..13 fall to kNothing.
InfoClick ClickOfLine(int line) {
  switch (line) {
    case 2:   // brief information
    case 3:   // telephone
    case 4:   // e-mail
    case 6:   // Skype
    case 9:   // Telegram
      return InfoClick::kCopy;
    case 5:   // web site
    case 7:   // OK
    case 8:   // VK
    case 10:  // Facebook
    case 11:  // Twitter
    case 12:  // Instagram
    case 13:  // YouTube
      return InfoClick::kOpen;
    default:
      return InfoClick::kNothing;
  }
}

std::optional<QUrl> WebAddress(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  const QUrl url = QUrl::fromUserInput(trimmed);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return std::nullopt;
  return url;
}

// Text of spaces only does nothing, whatever the line's kind; text that WebAddress refuses is
// dropped without a message.
void ActOnInfoLine(QWidget* parent, int line, const QString& text, int language) {
  if (text.trimmed().isEmpty()) return;
  switch (ClickOfLine(line)) {
    case InfoClick::kCopy:
      QApplication::clipboard()->setText(text);
      dialogs::Tell(parent, dialogs::Word("Copied to clipboard!", language));
      break;
    case InfoClick::kOpen:
      if (const auto url = WebAddress(text)) QDesktopServices::openUrl(*url);
      break;
    case InfoClick::kNothing:
      break;
  }
}

// Starts with a null photo, so the man's default face shows until ShowPhoto gets a real one.
PhotoFrame::PhotoFrame(QWidget* parent) : QWidget(parent), frame_(OwnPicture("GAcFrame")) {
  setObjectName("PhotoFrame");
  setFixedSize(kFrameSize);
  ShowPhoto({}, 'M');
}

// photo_ is what Photo returns and stays null when there is none, while shown_ is what gets
// painted: the default face in that case, the woman's for any sex other than 'M'. The hasPhoto
// property exposes which of the two is shown.
void PhotoFrame::ShowPhoto(const QImage& photo, char sex) {
  photo_ = photo;
  shown_ = photo.isNull() ? OwnPicture(sex == 'M' ? "GAcNoM" : "GAcNoF") : photo;
  setProperty("hasPhoto", !photo.isNull());
  update();
}

void PhotoFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect window(kPhotoOffset, QSize(kPhotoWidth, kPhotoHeight));
  // When the frame picture has not loaded, the frame and the photo window are filled with flat
  // colours instead.
  if (frame_.isNull()) {
    p.fillRect(rect(), QColor(0x80, 0x60, 0x30));
    p.fillRect(window, QColor(0xE8, 0xE0, 0xD0));
  } else {
    p.drawImage(rect(), frame_);
  }
  // A photo of another size is fitted to the window rather than spilling over.
  if (!shown_.isNull()) p.drawImage(window, shown_);
}

void PhotoFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

// Each line's callback reads its text back through LineText, so lineClicked carries the whole
// text, not the cut copy. Object names run InfoLine1..InfoLine14, one above the line index.
InfoPanel::InfoPanel(QWidget* parent) : QWidget(parent) {
  frame_ = new PhotoFrame(this);
  auto* lines = new QVBoxLayout;
  lines->setSpacing(2);
  for (int n = 0; n < kInfoLineCount; ++n) {
    auto* line = new InfoLine(n, [this](int clicked) { emit lineClicked(clicked, LineText(clicked)); }, this);
    line->setObjectName(QStringLiteral("InfoLine%1").arg(n + 1));
    lines_[n] = line;
    lines->addWidget(line);
  }
  lines->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame_, 0, Qt::AlignTop);
  layout->addLayout(lines, 1);
}

void InfoPanel::ShowInfo(const TInfo14& info) {
  const auto fields = InfoFields(info);
  for (int n = 0; n < kInfoLineCount; ++n)
    static_cast<InfoLine*>(lines_[n])->SetText(QString::fromStdString(*fields[n]));
}

// The cast holds because the constructor fills lines_ with InfoLine objects only; line must be
// 0..13.
QString InfoPanel::LineText(int line) const { return static_cast<InfoLine*>(lines_[line])->Text(); }

}  // namespace ruzaduvo::online
