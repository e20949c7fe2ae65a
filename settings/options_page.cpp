#include "settings/options_page.h"

#include <QApplication>
#include <QPushButton>

#include "settings/animated_cursor.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::settings {

using namespace dialogs;

void OptionsContext::Stored(Announce announce) {
  store.Save();
  if (listener && announce) (listener->*announce)();
  if (refreshAll) refreshAll();
}

QPushButton* OptionsPage::AddDownloadButton(const QString& caption, const QString& packFile) {
  QPushButton* button = MakeButton(this, caption);
  button->setObjectName("Download_" + packFile);
  connect(button, &QPushButton::clicked, this, [this, packFile] { DownloadPack(packFile); });
  downloads_ << qMakePair(button, packFile);
  return button;
}

void OptionsPage::DownloadPack(const QString& packFile) {
  if (ctx_.downloadPack) {
    const bool own = ctx_.cursors && ctx_.Values().OwnCursors;
    QApplication::setOverrideCursor(own ? ctx_.cursors->Wait().Current() : QCursor(Qt::WaitCursor));
    const bool arrived = ctx_.downloadPack(packFile);
    if (ctx_.playSound) ctx_.playSound(arrived ? "WToMenK" : "WWrongs");
    QApplication::restoreOverrideCursor();
    if (arrived && ctx_.listener) ctx_.listener->onDownloadRequested(packFile);
  } else if (ctx_.listener) {
    ctx_.listener->onDownloadRequested(packFile);
  }
  if (ctx_.artworkChanged) ctx_.artworkChanged();
  if (ctx_.refreshAll) ctx_.refreshAll();
}

void OptionsPage::BindCheck(QAbstractButton* check, bool Settings::*flag, Announce announce) {
  connect(check, &QAbstractButton::clicked, this, [this, flag, announce](bool on) {
    ctx_.Values().*flag = on;
    ctx_.Stored(announce);
  });
}

void OptionsPage::BindChoice(QAbstractButton* radio, int Settings::*field, int value, Announce announce) {
  connect(radio, &QAbstractButton::clicked, this, [this, field, value, announce] {
    ctx_.Values().*field = value;
    ctx_.Stored(announce);
  });
}

void OptionsPage::Refresh() {
  for (const auto& [button, file] : downloads_) SetDimmedWhenDisabled(button, !ctx_.PackPresent(file));
}

void OptionsPage::ApplyLanguage() {
  const QString download = Word("Download", ctx_.Language());
  for (const auto& [button, file] : downloads_) button->setToolTip("<b>" + download + "</b><br>" + file);
}

}  // namespace ruzaduvo::settings
