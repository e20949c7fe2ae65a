// The account window's tabs besides "My account": the player's results, the
// top ten, the balance of Moxs, the player's own page and the president's.
// Each shows what it is given and has a button the window connects.
#pragma once

#include <QWidget>

#include "online/account_session.h"
#include "online/web_api_client.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ruzaduvo::online {

class InfoPanel;

// A rating as the account lists write it: three decimals and a comma.
QString AccountRatingText(double rating);

class ResultsPage : public QWidget {
 public:
  ResultsPage(int language, QWidget* parent = nullptr);
  // The counters when logged in and read, "No Connect" otherwise.
  void Show(const AccountSession& session);
  QPushButton* RefreshButton() const { return refresh_; }
  bool Connected() const;
  // The value of row 0..8 ("Game" .. "Current Score").
  QString Value(int row) const;

 private:
  QStackedWidget* stack_;
  QList<QLabel*> values_;
  QPushButton* refresh_;
};

class TopTenPage : public QWidget {
 public:
  TopTenPage(int language, QWidget* parent = nullptr);
  // The rows with a name, or "No Connect" when they were not read.
  void Show(const TMoxTop10Rows& rows, bool read);
  QPushButton* RefreshButton() const { return refresh_; }
  QTableWidget* Table() const { return table_; }
  bool Connected() const;

 private:
  QStackedWidget* stack_;
  QTableWidget* table_;
  QPushButton* refresh_;
};

class MoxsPage : public QWidget {
 public:
  MoxsPage(int language, QWidget* parent = nullptr);
  void Show(int balance);
  QPushButton* RefreshButton() const { return refresh_; }
  QLabel* Balance() const { return balance_; }

 private:
  QLabel* balance_;
  QPushButton* refresh_;
};

// "About me" (with "Refresh", which opens the personal-information window)
// and "President" (whose lines copy or open on a click).
class PlayerPage : public QWidget {
 public:
  PlayerPage(bool president, int language, QWidget* parent = nullptr);
  void Show(const QString& nick, const TInfo14& info, const QImage& photo, char sex);
  InfoPanel* Panel() const { return panel_; }
  QLabel* Nick() const { return nick_; }
  QPushButton* RefreshButton() const { return refresh_; }  // null on the president's page

 private:
  QLabel* nick_;
  InfoPanel* panel_;
  QPushButton* refresh_ = nullptr;
};

}  // namespace ruzaduvo::online
