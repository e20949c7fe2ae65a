#include "table/dialogs/dialog_host.h"

#include <QDebug>

#include "common/folders.h"
#include "online/pack_download.h"
#include "online/service_addresses.h"
#include "online/windows/await_request.h"
#include "settings/form_options.h"
#include "settings/form_speed.h"
#include "table/sound/sound.h"

namespace ruzaduvo::table {

DialogHost::DialogHost(settings::SettingsStore& store, std::filesystem::path programFolder,
                       packs::PackFolders folders, QWidget* window)
    : store_(store),
      programFolder_(std::move(programFolder)),
      window_(window),
      artwork_(std::move(folders)),
      packDownloadAddress_(online::BuiltInAddresses().packs) {}

QString DialogHost::LoadCursors() { return cursors_.Load(OwnPictureBytes, programFolder_); }

template <class Dialog>
int DialogHost::Run(Dialog& dialog) {
  const bool own = store_.Values().OwnCursors;
  if (own) cursors_.ApplyToDialog(&dialog, true);
  const int result = dialog.exec();
  cursors_.ApplyToDialog(&dialog, false);
  return result;
}

void DialogHost::OpenOptions(settings::OptionsListener* listener) {
  settings::TFormOptions dialog(store_, listener, &artwork_, &cursors_, window_);
  dialog.SetPackDownload([this](const QString& file) { return DownloadPack(file); },
                         [](const char* name) { PlayEffect(name, false); });
  dialog.exec();  // the dialog follows the cursor switch itself
}

bool DialogHost::DownloadPack(const QString& file) const {
  const std::string address = packDownloadAddress_;
  const std::filesystem::path folder = common::SharedFolder(programFolder_);
  std::string problem;
  const bool arrived = online::AwaitRequest([&] {
    const online::HttpTransport http;
    return online::DownloadPackFile(http, address, file.toStdString(), folder, &problem);
  });
  if (!arrived) qWarning().noquote() << "The pack" << file << "was not downloaded:" << QString::fromStdString(problem);
  return arrived;
}

void DialogHost::OpenSpeed(settings::OptionsListener* listener) {
  settings::TFormSpeed dialog(store_, listener, &artwork_, window_);
  Run(dialog);
}

void DialogHost::OpenHistory() {
  const settings::Settings& s = store_.Values();
  records::TFHistory dialog(programFolder_, s.LanguageIndex, s.WindowSizeMode, history_, window_);
  Run(dialog);
}

void DialogHost::OpenHelp(int context, const ApologyBox& apology) {
  const settings::Settings& s = store_.Values();
  if (!help_) {
    help_ = new HelpWindow(s.LanguageIndex, s.WindowSizeMode, window_);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  table::OpenHelp(*help_, s.LanguageIndex, context, apology);
}

void DialogHost::ApplyLanguage() {
  if (help_) help_->ApplyLanguage(store_.Values().LanguageIndex);
}

}  // namespace ruzaduvo::table
