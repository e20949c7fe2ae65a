#include "online/windows/character_filter.h"

#include <QLineEdit>

#include "common/cp1251.h"
#include "online/name_checks.h"

namespace ruzaduvo::online {

CharacterFilter::CharacterFilter(Allowed allowed, QObject* parent) : QValidator(parent), allowed_(std::move(allowed)) {}

QValidator::State CharacterFilter::validate(QString& input, int& pos) const {
  QString kept;
  kept.reserve(input.size());
  int keptBeforeCursor = 0;
  for (int i = 0; i < input.size(); ++i) {
    // A surrogate pair is a character outside the code page either way.
    if (!input[i].isSurrogate() && allowed_(input[i])) {
      kept += input[i];
      if (i < pos) ++keptBeforeCursor;
    }
  }
  if (kept.size() != input.size()) {
    input = kept;
    pos = keptBeforeCursor;
  }
  return Acceptable;
}

bool ProfileCharacter(QChar c) {
  const QString text(c);
  return CheckName(text.toStdString(), kKindCharacter) != kNameRefused;
}

bool CodePageCharacter(QChar c) {
  const auto bytes = common::Utf8ToCp1251(QString(c).toStdString());
  return bytes.ok && common::IsCp1251Text(bytes.text);
}

void FilterCharacters(QLineEdit* edit, CharacterFilter::Allowed allowed) {
  edit->setValidator(new CharacterFilter(std::move(allowed), edit));
}

}  // namespace ruzaduvo::online
