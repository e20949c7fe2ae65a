// Deal recorder figures at the design size (760 x 500), for a window that
// composes the table as the main window does (the background, then the
// picture of each table area, then the two buttons):
// - the capture tick on the window's thread: a picture of the window and
//   its comparison with the last one, for a still table and for a table
//   that changed since the last tick;
// - the save at the deal's end, from the crib count to the banner gone,
//   after a deal of 250 different frames: with the frames encoded as they
//   came (a deal's pace, one picture per 100 ms tick at most) and with all
//   250 still waiting for the encoder (the worst case).
// Run offscreen on a release build:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DRUZADUVO_BENCH=ON -DRUZADUVO_TESTS=OFF
//   cmake --build build-bench -j2 --target gif_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/gif_bench
#include <QApplication>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

#include "extras/gif/gif_recorder.h"

namespace ruzaduvo::gif {
namespace {

QImage StripedTable(int height = 500) {
  QImage picture(760, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const QRgb colour = (y / 3) % 2 ? qRgb(0, 0x96, 0) : qRgb(0, 0x64, 0);
    std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), 760, colour);
  }
  return picture;
}

void DrawCard(QPainter& p, int x, int y, int rank) {
  QPainterPath card;
  card.addRoundedRect(QRectF(x + 0.5, y + 0.5, 68, 93), 5, 5);
  p.fillPath(card, QColor(250, 250, 245));
  p.setPen(QColor(60, 60, 60));
  p.drawPath(card);
  p.setPen(rank % 2 ? QColor(200, 0, 0) : Qt::black);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
  p.drawText(QRect(x + 4, y + 2, 30, 24), Qt::AlignLeft, QString::number(rank));
  p.drawText(QRect(x, y + 30, 69, 40), Qt::AlignCenter, rank % 2 ? QStringLiteral("\u2665") : QStringLiteral("\u2660"));
}

// The table in the middle of the play, as area pictures with alpha.
class BenchTable : public QWidget {
 public:
  BenchTable() {
    setFixedSize(760, 500);
    background_ = StripedTable(506);  // room to move the stripes
    auto area = [this](const QRect& r) {
      areas_.push_back({r, QImage(r.size(), QImage::Format_ARGB32_Premultiplied)});
      areas_.back().image.fill(Qt::transparent);
      return &areas_.back().image;
    };
    areas_.reserve(8);
    QImage* hand1 = area(QRect(200, 10, 360, 96));
    QImage* hand2 = area(QRect(100, 394, 560, 96));
    QImage* stol = area(QRect(170, 150, 420, 200));
    QImage* tab1 = area(QRect(10, 120, 155, 95));
    QImage* tab2 = area(QRect(10, 285, 155, 95));
    QImage* say = area(QRect(300, 370, 160, 20));
    QImage* deck = area(QRect(648, 180, 72, 110));
    for (int i = 0; i < 4; ++i) {
      QPainter(hand1).fillRect(i * 80, 0, 69, 94, QColor(30, 60, 160));
      QPainter p2(hand2);
      DrawCard(p2, i * 80, 0, i + 2);
    }
    QPainter ps(stol);
    for (int i = 0; i < 4; ++i) DrawCard(ps, i * 27, 32, i + 5);
    for (QImage* tab : {tab1, tab2}) {
      QPainter p(tab);
      p.fillRect(tab->rect(), QColor(0, 0, 0, 110));
      p.setPen(Qt::yellow);
      p.drawText(tab->rect(), Qt::AlignCenter, QStringLiteral("57 / 121"));
    }
    QPainter(say).fillRect(say->rect(), QColor(255, 255, 220, 230));
    QPainter pd(deck);
    DrawCard(pd, 0, 8, 11);
    (new QPushButton(QStringLiteral("Ok"), this))->setGeometry(620, 330, 120, 32);
    (new QPushButton(QStringLiteral("Exit to menu"), this))->setGeometry(620, 440, 120, 32);
  }

  // A card of the table at another place: the next tick sees a change.
  void MoveCard(int step) {
    moving_ = QRect(180 + step % 380, 260, 69, 94);
    update(rect());
  }

  // The whole table changes: its stripes move down.
  void ShiftTable(int step) {
    shift_ = step % 6;
    update(rect());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    const QRect dirty = event->rect();
    QPainter p(this);
    p.drawImage(dirty.topLeft(), background_, dirty.translated(0, shift_));
    for (const Area& a : areas_)
      if (a.place.intersects(dirty)) p.drawImage(a.place.topLeft(), a.image);
    DrawCard(p, moving_.x(), moving_.y(), 9);
  }

 private:
  struct Area {
    QRect place;
    QImage image;
  };
  QImage background_;
  std::vector<Area> areas_;
  QRect moving_{180, 260, 69, 94};
  int shift_ = 0;
};

class Host : public features::WindowFeatureHost {
 public:
  QWidget& Window() override { return table; }
  features::Screen CurrentScreen() const override { return features::Screen::Table; }
  int WindowSizeMode() const override { return 1; }
  double Scale() const override { return 1.0; }
  void Repaint(const QRect& area) override { table.update(area); }
  BenchTable table;
};

struct Recording {
  QTemporaryDir folder;
  Host host;
  GifRecorder recorder{host, Setup()};

  Recording() {
    host.table.show();
    QApplication::processEvents();
  }
  GifRecorderSetup Setup() {
    GifRecorderSetup setup;
    setup.programFolder = folder.path().toStdString();
    setup.settings = [] { return GifSettings{true, kCaptureWindow, 1000}; };
    setup.bannerLook = [this] {
      QImage bar(350, 80, QImage::Format_ARGB32_Premultiplied);
      bar.fill(QColor(240, 220, 120));
      return GifBannerLook{StripedTable(), bar, QStringLiteral("Creating a GIF..."), QFont(QStringLiteral("DejaVu Sans"))};
    };
    return setup;
  }
};

void BM_CaptureTickStill(benchmark::State& st) {
  Recording r;
  r.recorder.DealStarted();
  for (auto _ : st) r.recorder.CaptureGifFrame();
  st.counters["frames"] = r.recorder.FrameCount();
}
BENCHMARK(BM_CaptureTickStill)->Unit(benchmark::kMicrosecond);

void BM_CaptureTickChanged(benchmark::State& st) {
  Recording r;
  r.recorder.DealStarted();
  int step = 0;
  for (auto _ : st) {
    if (r.recorder.FrameCount() >= kMaxGifFrames) {
      st.PauseTiming();
      r.recorder.DealStarted();  // drops the full recording
      st.ResumeTiming();
    }
    r.host.table.MoveCard(++step);
    r.recorder.CaptureGifFrame();
  }
}
BENCHMARK(BM_CaptureTickChanged)->Unit(benchmark::kMicrosecond);

// First argument: 0 a card moves between frames, 1 the whole table changes
// in every frame. Second: 1 the frames come at a deal's pace (the encoder
// keeps up; the pause here is shorter than a tick but longer than a frame's
// encoding), 0 back to back, so at the save most of them still wait for the
// encoder (a worst case no deal reaches).
void BM_SaveDealOf250Frames(benchmark::State& st) {
  Recording r;
  const bool wholeTable = st.range(0) == 1, paced = st.range(1) == 1;
  double bytes = 0;
  for (auto _ : st) {
    st.PauseTiming();
    r.recorder.DealStarted();
    for (int step = 1; r.recorder.FrameCount() < kMaxGifFrames - 1; ++step) {
      if (wholeTable) r.host.table.ShiftTable(step);
      else r.host.table.MoveCard(step);
      r.recorder.CaptureGifFrame();
      if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(wholeTable ? 10 : 2));
    }
    if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the last tick's interval
    r.host.table.MoveCard(999);
    st.ResumeTiming();
    r.recorder.CribCounted();  // the last frame, the file, the banner up and gone
    st.PauseTiming();
    bytes = double(QFileInfo(QString::fromStdString(r.recorder.LastFile().string())).size());
    st.ResumeTiming();
  }
  st.counters["file_kB"] = bytes / 1024;
}
BENCHMARK(BM_SaveDealOf250Frames)->Args({0, 1})->Args({1, 1})->Args({1, 0})->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ruzaduvo::gif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
