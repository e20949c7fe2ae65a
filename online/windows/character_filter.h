// Edits that take only the characters a field may hold: whatever else is
// typed or pasted is dropped, the rest kept where it was.
#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;

namespace ruzaduvo::online {

class CharacterFilter : public QValidator {
 public:
  using Allowed = std::function<bool(QChar)>;
  CharacterFilter(Allowed allowed, QObject* parent);

  State validate(QString& input, int& pos) const override;

 private:
  Allowed allowed_;
};

// A character the passport takes: one that the profile's name check passes.
bool ProfileCharacter(QChar c);
// A character the services can store in a free text: one of the code page,
// and no control character.
bool CodePageCharacter(QChar c);

// Fits the filter to the edit.
void FilterCharacters(QLineEdit* edit, CharacterFilter::Allowed allowed);

}  // namespace ruzaduvo::online
