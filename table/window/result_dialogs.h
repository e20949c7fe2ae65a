// The dialogs around a game's result: the end of a series of 20 games
// (TFormEndGame) and the game information (TFormCount).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QMovie>

#include "records/counters.h"

namespace ruzaduvo::table {

enum class SeriesGameKind { Local, Account, Lan };

// The end of a series: the place in the top ten (0 = none), the series score.
class TFormEndGame : public QDialog {
  Q_OBJECT
 public:
  // An account cycle also shows its place (above ten too) and its prize of
  // Moxs (-1 when the credit failed).
  TFormEndGame(QWidget* parent, int place, int score, SeriesGameKind kind, int prize = 0);
  // The effect the dialog plays when shown: "WFiBest", "WFiGood" or "WFiBads".
  static const char* EffectFor(int place);
  QStringList Lines() const;

 private:
  QList<QLabel*> lines_;
  QMovie* movie_ = nullptr;
};

// The game information: the seven figures of TCount.
class TFormCount : public QDialog {
  Q_OBJECT
 public:
  TFormCount(QWidget* parent, const QString& playerName, const records::TCount& count);
  QString ValueAt(int row) const;

 private:
  QList<QLabel*> values_;
};

}  // namespace ruzaduvo::table
