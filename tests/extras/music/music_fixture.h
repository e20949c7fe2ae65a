// A window that hosts the music player, a stream that only records what it
// is told, and a random source that gives a fixed sequence.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <deque>
#include <memory>

#include "assets/pictures/own_pictures.h"
#include "extras/music/music_player.h"
#include "extras/music/player_button.h"

namespace ruzaduvo::music::testing {

class FakeHost : public features::WindowFeatureHost {
 public:
  FakeHost() {
    window.resize(1140, 750);  // the layout scale 1.5
    window.show();
  }
  QWidget& Window() override { return window; }
  features::Screen CurrentScreen() const override { return screen; }
  int WindowSizeMode() const override { return 3; }
  double Scale() const override { return scale; }
  void Repaint(const QRect&) override {}

  QWidget window;
  features::Screen screen = features::Screen::Menu;
  double scale = 1.5;
};

class FakeStream : public MusicStream {
 public:
  void Open(const QString& url) override {
    opened << url;
    length = 180000;
    position = 0;
    playing = false;
  }
  void SetVolume(int v) override { volume = v; }
  void Play() override {
    ++plays;
    playing = true;
  }
  void Stop() override {
    ++stops;
    playing = false;
  }
  qint64 Length() const override { return length; }
  qint64 Position() const override { return position; }

  QStringList opened;
  int volume = -1, plays = 0, stops = 0;
  bool playing = false;
  qint64 length = -1, position = -1;
};

inline QString Page(int lines) {
  QString page;
  for (int i = 1; i <= lines; ++i) page += QString("Band_%1~Song_%1.mp3\n").arg(i);
  return page;
}

class MusicPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { assets::InitOwnPictures(); }

  // A player at the local test site; `draws` are the random track numbers
  // it will take, in order.
  std::unique_ptr<MusicPlayer> MakePlayer(std::deque<int> draws = {1, 2, 3, 4, 5},
                                          std::string site = "http://127.0.0.1:1") {
    auto stream = std::make_unique<FakeStream>();
    this->stream = stream.get();
    auto sequence = std::make_shared<std::deque<int>>(std::move(draws));
    return std::make_unique<MusicPlayer>(host, MusicAddressesOf(site), std::move(stream), [sequence](int) {
      const int n = sequence->empty() ? 1 : sequence->front();
      if (!sequence->empty()) sequence->pop_front();
      return n;
    });
  }

  static bool Shown(const PlayerButton* button) { return !button->isHidden(); }

  FakeHost host;
  FakeStream* stream = nullptr;
};

}  // namespace ruzaduvo::music::testing
