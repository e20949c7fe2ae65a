// A list of world rows drawn in columns: place, flag, face, name, city and
// the score right-aligned. It keeps room for a fixed number of rows, so that
// a window does not change its size from one list to the next, and shows a
// message (as "No Connect") in place of the rows when there are none to show.
#pragma once

#include <QWidget>

#include "online/windows/world_rows.h"

namespace ruzaduvo::online {

class WorldRowList : public QWidget {
 public:
  struct Columns {
    bool flag = true;
    bool face = true;
    bool city = true;
  };
  // `scale` sizes the pictures (the dialog scale); `dark` draws light text on
  // a dark panel (the graphic style).
  WorldRowList(int rowCount, Columns columns, double scale, bool dark, QWidget* parent = nullptr);

  void SetRows(WorldRows rows);
  // Shows the message instead of the rows.
  void SetMessage(const QString& message);
  // The rows of a local file, or what is wrong with it.
  void SetLocal(LocalTopTen local);
  // Captions over the name and the score column.
  void SetHeader(const QString& name, const QString& score);

  const WorldRows& Rows() const { return rows_; }
  const QString& Message() const { return message_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Widths {
    int place = 0, flag = 0, face = 0, name = 0, city = 0, score = 0;
  };
  Widths ColumnWidths() const;
  // The width the columns take with their gaps and margins.
  int Span(const Widths& w) const;
  int RowHeight() const;
  int HeaderHeight() const;
  int Gap() const;

  int rowCount_;
  Columns columns_;
  double scale_;
  bool dark_;
  WorldRows rows_;
  QString message_;
  QString headerName_, headerScore_;
};

}  // namespace ruzaduvo::online
