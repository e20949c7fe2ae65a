#include "settings/language_chooser.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "words/word_tables.h"

namespace ruzaduvo::settings {
namespace {

constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 11;
constexpr int kTextLeft = 20;

void DrawItem(QPainter& p, const QRect& r, const QImage& flag, const QString& text, const QColor& colour) {
  if (!flag.isNull()) p.drawImage(QPoint(r.left() + 2, r.top() + 2 + std::max(0, (r.height() - 4 - flag.height()) / 2)), flag);
  p.setPen(colour);
  p.drawText(r.adjusted(kTextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

class FlagDelegate : public QStyledItemDelegate {
 public:
  explicit FlagDelegate(const LanguageChooser* chooser) : QStyledItemDelegate(const_cast<LanguageChooser*>(chooser)), chooser_(chooser) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    DrawItem(*p, option.rect, chooser_->SmallFlag(index.row()), index.data().toString(),
             selected ? option.palette.highlightedText().color() : option.palette.text().color());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize text = option.fontMetrics.size(Qt::TextSingleLine, index.data().toString());
    return {kTextLeft + text.width() + 6, std::max(kFlagHeight + 4, text.height() + 4)};
  }

 private:
  const LanguageChooser* chooser_;
};

}  // namespace

LanguageChooser::LanguageChooser(const std::function<QImage(int)>& flag, QWidget* parent) : QComboBox(parent) {
  setObjectName("LanguageChooser");
  for (int i = 0; i < words::kLanguageCount; ++i) {
    const std::string_view text = words::kChooserText[i];
    addItem(QString::fromUtf8(text.data(), qsizetype(text.size())));
    const QImage big = flag ? flag(i) : QImage();
    flags_ << (big.isNull() ? QImage() : big.scaled(kFlagWidth, kFlagHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  setItemDelegate(new FlagDelegate(this));
}

void LanguageChooser::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  p.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  if (currentIndex() >= 0)
    DrawItem(p, field, flags_[currentIndex()], currentText(), palette().color(QPalette::ButtonText));
}

}  // namespace ruzaduvo::settings
