// The calendar on the menu screen: today's leaf on the left, and on the
// right the year's animal and each of today's holidays in turn, every
// picture with the hint that names it. Its timer (`TimerCal`) turns the
// right picture, rebuilds the day at midnight and paces whatever else the
// window polls on it (the news and the chat). Without the calendar pack
// nothing is shown and the timer stays stopped.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "extras/calendar/calendar_pictures.h"
#include "features/window_feature.h"
#include "packs/pack_files.h"

namespace ruzaduvo::calendar {

class CalendarPicture;

inline constexpr int kCalendarTickMs = 10000;

class CalendarFeature : public QObject, public features::WindowFeature {
 public:
  CalendarFeature(features::WindowFeatureHost& host, packs::PackFolders folders, std::function<int()> language,
                  std::function<QDateTime()> clock = &QDateTime::currentDateTime);
  ~CalendarFeature() override;

  // The timer's tick, counted from 1 for the run.
  std::function<void(int tick)> onTick;

  // Composes today and shows both pictures; false (both hidden, the timer
  // stopped) when the pack is missing.
  bool BuildCalendar();
  bool Shown() const;
  void SetTickMs(int ms) { tickMs_ = ms; }
  // One tick of `TimerCal`, as the timer makes it.
  void TimerCalTick();

  const TInfoCal& Info() const { return info_; }
  int NextSlot() const { return next_; }
  QTimer& TimerCal() { return timer_; }
  // The two pictures; each one's tool tip is its slot's hint.
  const QWidget* ImCalL() const;
  const QWidget* ImCalR() const;

  void ScreenChanged() override;
  void LanguageChanged() override;

 private:
  void Place();
  void Hide();

  features::WindowFeatureHost& host_;
  packs::PackFolders folders_;
  std::function<int()> language_;
  std::function<QDateTime()> clock_;
  CalendarPicture* left_ = nullptr;
  CalendarPicture* right_ = nullptr;
  QTimer timer_;
  TInfoCal info_;
  int next_ = 1;  // the slot the right picture shows next (0-based)
  int ticks_ = 0;
  int tickMs_ = kCalendarTickMs;
};

}  // namespace ruzaduvo::calendar
