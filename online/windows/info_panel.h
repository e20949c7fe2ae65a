// A player's page: the photo in its frame and the fourteen lines of personal
// information, each with its icon. The account window shows the player's own
// page and the president's; on the president's a click on a line copies it
// or opens it in the browser.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <optional>

#include "online/web_records.h"

class QLabel;

namespace ruzaduvo::online {

inline constexpr int kInfoLineCount = 14;

// The fields of the information in the order of their lines and icons.
template <class Info>
auto InfoFields(Info& i) {
  return std::array{&i.Name1, &i.Name2, &i.About,    &i.Telephone, &i.EMailO,  &i.WebSite,    &i.Skype,
                    &i.OK,    &i.VK,    &i.Telegram, &i.FaceBook,  &i.Twitter, &i.Instagramm, &i.YouTube};
}

// What a click on a line of the president's page does.
enum class InfoClick { kNothing, kCopy, kOpen };
InfoClick ClickOfLine(int line);

// The address a line opens: http or https only, so a text another player
// wrote can never open a file or run a program. Nothing for anything else.
std::optional<QUrl> WebAddress(const QString& text);

// Copies the line (with the message "Copied to clipboard!") or opens it in
// the browser, as the line's kind says. Empty lines do nothing.
void ActOnInfoLine(QWidget* parent, int line, const QString& text, int language);

// The photo in its frame, 216 x 266.
class PhotoFrame : public QWidget {
  Q_OBJECT

 public:
  explicit PhotoFrame(QWidget* parent = nullptr);
  // A null photo shows the default face of the sex ('M' man, else woman).
  void ShowPhoto(const QImage& photo, char sex);
  const QImage& Photo() const { return photo_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage frame_;
  QImage photo_;
  QImage shown_;
};

class InfoPanel : public QWidget {
  Q_OBJECT

 public:
  explicit InfoPanel(QWidget* parent = nullptr);

  void ShowInfo(const TInfo14& info);
  PhotoFrame* Frame() const { return frame_; }
  // The text shown on line 0..13 (whole, also where the line is cut short).
  QString LineText(int line) const;
  QWidget* Line(int line) const { return lines_[line]; }

 signals:
  void lineClicked(int line, const QString& text);

 private:
  PhotoFrame* frame_;
  std::array<QWidget*, kInfoLineCount> lines_{};
};

}  // namespace ruzaduvo::online
