#include "settings/options_page.h"

#include <QPushButton>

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
  connect(button, &QPushButton::clicked, this, [this, packFile] {
    if (ctx_.listener) ctx_.listener->onDownloadRequested(packFile);
    if (ctx_.artworkChanged) ctx_.artworkChanged();
    if (ctx_.refreshAll) ctx_.refreshAll();
  });
  downloads_ << qMakePair(button, packFile);
  return button;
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
