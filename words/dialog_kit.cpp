#include "words/dialog_kit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QSignalBlocker>

#include "words/word_tables.h"

namespace ruzaduvo::dialogs {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

ButtonFactory& Factory() {
  static ButtonFactory factory;
  return factory;
}

ButtonDimmer& Dimmer() {
  static ButtonDimmer dimmer;
  return dimmer;
}

// Keeps a button at least as wide as its caption in its current font.
void FitToCaption(QPushButton* button) {
  const QFontMetrics metrics(button->font());
  button->setMinimumWidth(metrics.horizontalAdvance(button->text()) + std::max(16, metrics.height()) + 8);
}

class CaptionFitter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FontChange) FitToCaption(static_cast<QPushButton*>(watched));
    return false;
  }
};

}  // namespace

QString Word(std::string_view english, int language) {
  return FromView(words::Text(english, words::Language::FromIndex(language)));
}

QString WordAt(std::size_t index, int language) {
  return FromView(words::TextAt(index, words::Language::FromIndex(language)));
}

void RefillList(QComboBox* list, const QStringList& items) {
  const QSignalBlocker quiet(list);
  const int row = list->currentIndex();
  for (int i = 0; i < items.size(); ++i) {
    if (i < list->count()) list->setItemText(i, items[i]);
    else list->addItem(items[i]);
  }
  while (list->count() > items.size()) list->removeItem(list->count() - 1);
  if (list->count() > 0) list->setCurrentIndex(std::clamp(row, 0, int(list->count()) - 1));
}

void SelectQuietly(QComboBox* list, int row) {
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(row);
}

double DialogFontScale(int windowSizeMode) {
  switch (windowSizeMode) {
    case 3: return 1.1;
    case 2:
    case 4: return 1.2;
    case 5: return 1.3;
    default: return 1.0;
  }
}

void ScaleDialogFont(QWidget* dialog, int windowSizeMode) {
  QFont font = QApplication::font(dialog);
  font.setPointSizeF(font.pointSizeF() * DialogFontScale(windowSizeMode));
  dialog->setFont(font);
  dialog->adjustSize();
}

void SetButtonFactory(ButtonFactory factory) { Factory() = std::move(factory); }

QPushButton* MakeButton(QWidget* parent, const QString& text) {
  QPushButton* button = Factory() ? Factory()(parent) : new QPushButton(parent);
  button->installEventFilter(new CaptionFitter(button));
  SetCaption(button, text);
  return button;
}

void SetCaption(QPushButton* button, const QString& text) {
  button->setText(text);
  FitToCaption(button);
}

void SetButtonDimmer(ButtonDimmer dimmer) { Dimmer() = std::move(dimmer); }

void SetDimmedWhenDisabled(QPushButton* button, bool enabled) {
  button->setEnabled(enabled);
  const int light = enabled ? 0 : 50;
  button->setProperty("KLightSB", light);
  if (Dimmer()) Dimmer()(button, light);
}

}  // namespace ruzaduvo::dialogs

namespace ruzaduvo::dialogs {

void WithoutSignals(QWidget* root, const std::function<void()>& show) {
  // Widgets only: their models must still tell the views what changed.
  QList<QWidget*> blocked;
  for (QWidget* child : root->findChildren<QWidget*>())
    if (!child->signalsBlocked()) {
      child->blockSignals(true);
      blocked << child;
    }
  show();
  for (QWidget* child : blocked) child->blockSignals(false);
}

}  // namespace ruzaduvo::dialogs
