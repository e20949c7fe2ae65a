// Table window figures at the large window size (1520 x 1000): redrawing
// every area of a table in play and composing the window, and one step of a
// card flight. Run offscreen on one core of a release build:
//   cmake -S . -B build-wbench -DCMAKE_BUILD_TYPE=Release -DRUZADUVO_BENCH=ON -DRUZADUVO_TESTS=OFF
//   cmake --build build-wbench -j2 --target window_bench
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build-wbench/bench/window_bench
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "engine/deck.h"
#include "table/drawing/font_roles.h"
#include "table/drawing/table_painter.h"
#include "table/window/card_flight.h"

namespace ruzaduvo::table {
namespace {

// A table in the middle of the play: both hands, the starter, four played
// cards, the crib, both panels, the round label and both bubbles.
struct Table {
  packs::Artwork art;
  engine::GameState state;
  TablePainter painter{art, state};

  explicit Table(int mode) {
    const TableScales scales = ScalesFor(mode);
    art.SetTableSize(scales.windowSizeMode, scales.scale, scales.client);
    art.LoadBackground(1);
    art.LoadCardSet();
    painter.SetScales(scales);
    std::mt19937 rng(7);
    engine::Shuffle(state.DeckCards, state.DeckRanks, state.DeckValues, rng);
    for (int seat = 1; seat <= 2; ++seat) {
      state.HandCount[seat] = 4;
      for (int i = 1; i <= 4; ++i) state.HandCards[seat][i] = state.DeckCards[seat * 4 + i];
    }
  }

  void DrawAll() {
    painter.LayOutTable();
    painter.DrawHand(1, false);
    painter.DrawHand(2, true);
    painter.DrawDeck(true, state.DeckCards[15]);
    for (int n = 1; n <= 4; ++n) painter.DrawPlayedCard(n, state.DeckCards[20 + n]);
    for (int k = 1; k <= 4; ++k) painter.DrawCribCard(k, state.DeckCards[30 + k], false);
    painter.DrawRunningCount(27);
    for (int seat = 1; seat <= 2; ++seat) {
      painter.DrawScorePanel(seat, true, 57, 4, engine::kPanelKeepField, engine::kPanelClearField,
                             seat == 1 ? engine::StarKind::RedStar : engine::StarKind::YellowStar);
      painter.SayBubble(seat, QStringLiteral("15+Pair: 4 $"), 'b');
    }
    painter.DrawRoundLabel(6);
  }
};

void BM_FullTableRedraw(benchmark::State& st) {
  Table table(static_cast<int>(st.range(0)));
  table.DrawAll();  // the cards are prepared at this size once, as in a game
  QImage window(table.painter.Layout().ClientSize(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : st) {
    table.DrawAll();
    QPainter p(&window);
    table.painter.Paint(p, window.rect());
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_FullTableRedraw)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_ComposeWindow(benchmark::State& st) {
  Table table(5);
  table.DrawAll();
  QImage window(table.painter.Layout().ClientSize(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : st) {
    QPainter p(&window);
    table.painter.Paint(p, window.rect());
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_ComposeWindow)->Unit(benchmark::kMillisecond);

class FlightWindow : public QWidget {
 public:
  FlightWindow() : flight(*this) { setFixedSize(1520, 1000); }
  CardFlight flight;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    flight.Paint(p, e->rect());
  }
};

void BM_FlightStep(benchmark::State& st) {
  Table table(5);
  FlightWindow window;
  window.show();
  QApplication::processEvents();
  window.flight.BeginForBenchmark(table.painter.CardPicture(table.state.DeckCards[1], true), {100, 100});
  int x = 100;
  for (auto _ : st) {
    window.flight.DrawStep(QPoint(x, 100 + (x % 400) / 2));
    x = x >= 1200 ? 100 : x + 1;
  }
}
BENCHMARK(BM_FlightStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruzaduvo::table

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ruzaduvo::table::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
