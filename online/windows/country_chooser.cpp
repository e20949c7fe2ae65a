#include "online/windows/country_chooser.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "online/windows/own_picture.h"
#include "words/countries.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::online {
namespace {

QIcon FlagIcon(const std::string& code) {
  const QImage flag = OwnPicture(words::FlagPictureName(code));
  return flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag));
}

}  // namespace

CountryChooser::CountryChooser(QWidget* parent) : QWidget(parent) {
  continents_ = new QComboBox(this);
  continents_->setObjectName("ContinentList");
  countries_ = new QComboBox(this);
  countries_->setObjectName("CountryList");
  countries_->setIconSize(QSize(30, 20));
  // The longest names ("Saint Vincent and the Grenadines") show in the open
  // list; the closed list keeps a sensible width.
  countries_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  countries_->setMinimumContentsLength(18);
  continents_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (int c = 1; c <= words::kContinentCount; ++c) continents_->addItem(QString());
  ApplyLanguage(0);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(continents_);
  layout->addWidget(countries_);

  connect(continents_, &QComboBox::activated, this, [this](int row) {
    code_ = words::CountryCode(row + 1, 0);
    FillCountries(row + 1);
    countries_->setCurrentIndex(0);
    emit CodeChosen(QString::fromStdString(code_));
  });
  connect(countries_, &QComboBox::activated, this, [this](int row) {
    code_ = words::CountryCode(continents_->currentIndex() + 1, row);
    emit CodeChosen(QString::fromStdString(code_));
  });
}

void CountryChooser::ApplyLanguage(int language) {
  QStringList names;
  for (int c = 1; c <= words::kContinentCount; ++c) names << dialogs::Word(words::ContinentName(c), language);
  dialogs::RefillList(continents_, names);
}

void CountryChooser::SetCode(const std::string& code) {
  code_ = code;
  const int continent = words::ContinentOf(code);
  const int number = words::NumberOf(code);
  dialogs::SelectQuietly(continents_, std::max(continent, 1) - 1);
  FillCountries(std::max(continent, 1));
  const bool known = continent > 0 && number >= 0 && number < countries_->count();
  dialogs::SelectQuietly(countries_, known ? number : -1);
}

void CountryChooser::FillCountries(int continent) {
  const QSignalBlocker quiet(countries_);
  countries_->clear();
  countries_->addItem(FlagIcon(words::CountryCode(continent, 0)), QStringLiteral("Unknown"));
  for (const words::Country& country : words::Countries(continent))
    countries_->addItem(FlagIcon(words::CountryCode(continent, country.number)),
                        QString::fromUtf8(country.english.data(), qsizetype(country.english.size())));
}

}  // namespace ruzaduvo::online
