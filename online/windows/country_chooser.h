// The continent list and the country list with flags, shared by the account
// and passport windows. Choosing a continent makes the code that continent
// with number "000"; choosing a country sets the number.
#pragma once

#include <QWidget>
#include <string>

class QComboBox;

namespace ruzaduvo::online {

class CountryChooser : public QWidget {
  Q_OBJECT

 public:
  explicit CountryChooser(QWidget* parent = nullptr);

  // The continent names in the language (the country names stay English).
  void ApplyLanguage(int language);
  // Shows a code without announcing it. A malformed code shows Europe with
  // nothing chosen, and stays the code until the player chooses.
  void SetCode(const std::string& code);
  const std::string& Code() const { return code_; }

  QComboBox* Continents() const { return continents_; }
  QComboBox* Countries() const { return countries_; }

 signals:
  // The player chose a continent or a country.
  void CodeChosen(const QString& code);

 private:
  void FillCountries(int continent);

  QComboBox* continents_;
  QComboBox* countries_;
  std::string code_;
};

}  // namespace ruzaduvo::online
