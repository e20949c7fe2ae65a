// The pages of the options dialog, one class each. Control object names
// follow the dialog's control names so tests and the window can find them.
#pragma once

#include "settings/options_page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ruzaduvo::settings {

class GeneralPage : public OptionsPage {
 public:
  GeneralPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  void SoundSwitched();
  void OpenSpeedDialog();

  LanguageChooser* language_;
  QLabel* flag_;
  QComboBox* windowSize_;
  QGroupBox* multimedia_;
  QCheckBox *sound_, *music_, *gif_, *fly_, *cursor_, *newButtons_, *multiplayer_;
  QPushButton *speed_, *passport_;
};

class CardsPage : public OptionsPage {
 public:
  CardsPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;
  void ForgetPictures() override { previewSet_ = -1; }

 private:
  QComboBox* cardSet_;
  QLabel* preview_;
  int previewSet_ = -1;
};

class DecksPage : public OptionsPage {
 public:
  DecksPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;
  void ForgetPictures() override { previewSet_ = -1; }

 private:
  QComboBox* backSet_;
  QLabel* preview_;
  int previewSet_ = -1;
  QGroupBox* modification_;
  QRadioButton *byWeekday_, *alwaysOne_, *random_;
};

class GamePage : public OptionsPage {
 public:
  GamePage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  QGroupBox* rules_;
  QRadioButton* cards_[3];
  QGroupBox *computerGroup_, *countingGroup_;  // games against the computer
  QRadioButton* computer_[2];                  // standard, expert
  QRadioButton* counting_[2];                  // the game's rules, the standard rules
};

class FontsPage : public OptionsPage {
 public:
  FontsPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  std::string& RoleName();
  int& RoleSize();

  QLabel *roleLabel_, *scaleLabel_, *warning_;
  QComboBox *role_, *name_;
  QSpinBox* scale_;
  QPushButton* default_;
};

class BackgroundPage : public OptionsPage {
 public:
  BackgroundPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  QGroupBox* box_;
  QComboBox *picture_, *colour_;
};

class SaveGamesPage : public OptionsPage {
 public:
  SaveGamesPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  QCheckBox* save_;
  QRadioButton *window_, *screen_;
  QLabel* delayLabel_;
  QSpinBox* delay_;
};

class DllPage : public OptionsPage {
 public:
  DllPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  QGroupBox* radio_;
  QRadioButton *fromServer_, *fromDisk_;
};

class DesignPage : public OptionsPage {
 public:
  DesignPage(OptionsContext& context, QWidget* parent);
  void Refresh() override;
  void ApplyLanguage() override;

 private:
  QLabel *menuLabel_, *tableLabel_, *dialogLabel_;
  QComboBox *menu_, *table_, *dialog_;
  QGroupBox* salute_;
  QCheckBox *buttons_, *cards_;
};

}  // namespace ruzaduvo::settings
