// The radio dialog `TFormRadio`: the on and off picture (`Image1`, a click
// switches), the country box with the 28 countries and their flags
// (`ComboBox1`), the station box of the chosen country (`ComboBox2`), the
// volume picture with `ButtonMinus` and `ButtonPlus`, the station's logo in
// its frame, and "Ok". Every change goes to the radio at once.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "extras/radio/radio_artwork.h"
#include "packs/pack_files.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace ruzaduvo::radio {

class InternetRadio;

// The 14 x 12 flag of a country of the list, from the program's own flag
// pictures; null when there is none.
QImage RadioCountryFlag(int countryIndex);

class TFormRadio : public QDialog {
  Q_OBJECT
 public:
  TFormRadio(InternetRadio& radio, packs::PackFolders folders, int language, int windowSizeMode,
             QWidget* parent = nullptr);

  QLabel* Image1() const { return image1_; }
  QComboBox* ComboBox1() const { return comboBox1_; }
  QComboBox* ComboBox2() const { return comboBox2_; }
  QPushButton* ButtonPlus() const { return buttonPlus_; }
  QPushButton* ButtonMinus() const { return buttonMinus_; }
  QLabel* VolumePicture() const { return volume_; }
  QLabel* LogoPicture() const { return logo_; }
  // The name of the volume picture and the logo shown.
  const QString& VolumeShown() const { return volumeShown_; }
  const QString& LogoShown() const { return logoShown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillCountries();
  void FillStations();
  void ShowState();

  InternetRadio& radio_;
  packs::PackFolders folders_;
  DialogArtwork art_;
  QLabel* image1_;
  QComboBox* comboBox1_;
  QComboBox* comboBox2_;
  QLabel* volume_;
  QPushButton* buttonMinus_;
  QPushButton* buttonPlus_;
  QLabel* logo_;
  QPushButton* ok_;
  QString volumeShown_, logoShown_;
};

}  // namespace ruzaduvo::radio
