// A settings file in a fresh folder, a fake artwork and a listener that
// records what the options dialogs announce.
#pragma once

#include <QColor>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../records/temp_folder.h"
#include "settings/options_artwork.h"
#include "settings/options_listener.h"
#include "settings/settings_store.h"

namespace ruzaduvo::settings {

// Flags and cards are plain coloured pictures; packs are present when named.
class FakeArtwork : public OptionsArtwork {
 public:
  QSet<QString> presentPacks;
  QList<QImage> speedFrames;

  QImage OwnPicture(const QString& name) const override {
    if (!name.startsWith("FlagO")) return {};
    QImage flag(100, 68, QImage::Format_ARGB32);
    flag.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 220));
    return flag;
  }
  QImage CardFace(int set, int rank, int suit) const override {
    QImage card(69, 94, QImage::Format_RGB32);
    card.fill(QColor(set * 5, rank * 19, suit * 60));
    return card;
  }
  QImage CardBack(int set, int index1) const override {
    if (set != 0 && !presentPacks.contains("MoxCards06B.dll")) return {};
    QImage back(69, 94, QImage::Format_RGB32);
    back.fill(QColor(set * 19, 40, index1 * 20));
    return back;
  }
  bool PackPresent(const QString& file) const override { return presentPacks.contains(file); }
  QImage GraphPicture(const QString&) const override { return {}; }
  QImage GraphJpeg(const QString& name) const override {
    if (!presentPacks.contains("MoxCGraph1.dll") || name != "GFormOpt") return {};
    QImage background(52, 40, QImage::Format_RGB32);
    background.fill(QColor(0xD8, 0xC8, 0xF0));
    return background;
  }
  QList<QImage> GraphAnimation(const QString& name) const override {
    return name == "GifG" ? speedFrames : QList<QImage>{};
  }
};

class RecordingListener : public OptionsListener {
 public:
  std::vector<std::string> calls;
  Settings* settings = nullptr;
  bool cardPackMissing = false;  // the card set falls back to 0
  FakeArtwork* downloadsInto = nullptr;

  void onLanguageChanged() override { calls.push_back("language"); }
  void onWindowSizeChanged() override { calls.push_back("windowSize"); }
  void onSoundChanged() override { calls.push_back("sound"); }
  void onMusicChanged() override { calls.push_back("music"); }
  void onMenuAnimationChanged() override { calls.push_back("menuAnimation"); }
  void onFlyCardsChanged() override { calls.push_back("flyCards"); }
  void onCursorsChanged() override { calls.push_back("cursors"); }
  void onButtonStyleChanged() override { calls.push_back("buttonStyle"); }
  void onMultiplayerChanged() override { calls.push_back("multiplayer"); }
  void onSpeedChanged() override { calls.push_back("speed"); }
  void onCardSetChanged() override {
    calls.push_back("cardSet");
    if (cardPackMissing && settings) settings->CardSet = 0;
  }
  void onBackSetChanged() override { calls.push_back("backSet"); }
  void onVariantChanged() override { calls.push_back("variant"); }
  void onFontsChanged() override { calls.push_back("fonts"); }
  void onBackgroundChanged() override { calls.push_back("background"); }
  void onDesignChanged() override { calls.push_back("design"); }
  void onGifSavingChanged() override { calls.push_back("gifSaving"); }
  void onRadioSourceChanged() override { calls.push_back("radioSource"); }
  void onPassportRequested() override { calls.push_back("passport"); }
  void onDownloadRequested(const QString& file) override {
    calls.push_back("download " + file.toStdString());
    if (downloadsInto) downloadsInto->presentPacks << file;
  }
};

class SettingsFolder : public testing::Test {
 protected:
  SettingsFolder() : folder_("options"), file_(folder_.path() / kSettingsFileName) {
    values_ = DefaultSettings();
    listener_.settings = &values_;
    store_ = std::make_unique<SettingsStore>(values_, file_, [this](const std::string& m) { messages_.push_back(m); });
  }

  // What a restart would read.
  Settings Reread() const { return ReadSettings(file_); }

  records::TempFolder folder_;
  std::filesystem::path file_;
  Settings values_;
  std::unique_ptr<SettingsStore> store_;
  FakeArtwork artwork_;
  RecordingListener listener_;
  std::vector<std::string> messages_;
};

}  // namespace ruzaduvo::settings
