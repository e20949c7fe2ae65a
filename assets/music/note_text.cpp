#include "note_text.h"

#include <QRegularExpression>

namespace ruzaduvo::assets {
namespace {

int LetterSemitone(QChar letter) {
  switch (letter.toUpper().unicode()) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// Position of a letter on the circle of fifths, F = -1 ... B = 5.
int LetterFifths(QChar letter) {
  const QString order = "FCGDAEB";
  const int at = order.indexOf(letter.toUpper());
  return at < 0 ? -100 : at - 1;
}

// Sharps or flats the key gives each letter, by letter index in "CDEFGAB".
QList<int> LetterAccidentals(int accidentals) {
  QList<int> shift(7, 0);
  const QString letters = "CDEFGAB";
  const QString sharps = "FCGDAEB", flats = "BEADGCF";
  for (int i = 0; i < std::abs(accidentals) && i < 7; ++i) {
    const QChar letter = (accidentals > 0 ? sharps : flats)[i];
    shift[letters.indexOf(letter)] = accidentals > 0 ? 1 : -1;
  }
  return shift;
}

// "3/2", "/", "/4", "2", "": the multiple of the unit as a fraction.
bool ReadLength(const QString& text, int& at, int* numerator, int* denominator) {
  auto digits = [&]() {
    int value = 0, count = 0;
    while (at < text.size() && text[at].isDigit()) {
      value = value * 10 + text[at++].digitValue();
      ++count;
    }
    return count > 0 ? value : -1;
  };
  const int top = digits();
  *numerator = top < 0 ? 1 : top;
  *denominator = 1;
  if (at < text.size() && text[at] == '/') {
    ++at;
    const int bottom = digits();
    *denominator = bottom < 0 ? 2 : bottom;
  }
  return *numerator > 0 && *denominator > 0;
}

}  // namespace

bool KeySignature(const QString& key, int* accidentals) {
  static const QRegularExpression form("^([A-G])([#b]?)(m|dor|mix)?$");
  const auto match = form.match(key);
  if (!match.hasMatch()) return false;
  int fifths = LetterFifths(match.captured(1)[0]);
  if (match.captured(2) == "#") fifths += 7;
  if (match.captured(2) == "b") fifths -= 7;
  const QString mode = match.captured(3);
  fifths += mode == "m" ? -3 : mode == "dor" ? -2 : mode == "mix" ? -1 : 0;
  if (fifths < -7 || fifths > 7) return false;
  *accidentals = fifths;
  return true;
}

bool ParseNotes(const QString& text, const QString& key, int unitTicks, QList<Note>* notes, QString* error) {
  int accidentals = 0;
  if (!KeySignature(key, &accidentals)) {
    *error = "unknown key " + key;
    return false;
  }
  const QList<int> keyShift = LetterAccidentals(accidentals);
  const QString letters = "CDEFGAB";
  notes->clear();
  int at = 0;
  while (at < text.size()) {
    const QChar c = text[at];
    if (c.isSpace() || c == '|' || c == ':') {
      ++at;
      continue;
    }
    const int start = at;
    int shift = 0;
    bool explicitAccidental = false;
    while (at < text.size() && (text[at] == '^' || text[at] == '_' || text[at] == '=')) {
      shift += text[at] == '^' ? 1 : text[at] == '_' ? -1 : 0;
      explicitAccidental = true;
      ++at;
    }
    if (at >= text.size()) break;
    const QChar letter = text[at++];
    Note note;
    if (letter == 'z') {
      note.pitch = 0;
    } else {
      const int semitone = LetterSemitone(letter);
      if (semitone < 0) {
        *error = QString("unexpected '%1' at %2 in \"%3\"").arg(letter).arg(start).arg(text);
        return false;
      }
      note.pitch = (letter.isUpper() ? 60 : 72) + semitone +
                   (explicitAccidental ? shift : keyShift[letters.indexOf(letter.toUpper())]);
      while (at < text.size() && (text[at] == '\'' || text[at] == ',')) note.pitch += text[at++] == '\'' ? 12 : -12;
    }
    int numerator = 1, denominator = 1;
    if (!ReadLength(text, at, &numerator, &denominator) || (unitTicks * numerator) % denominator != 0) {
      *error = QString("bad length at %1 in \"%2\"").arg(start).arg(text);
      return false;
    }
    note.ticks = unitTicks * numerator / denominator;
    notes->append(note);
  }
  return true;
}

bool ParseChords(const QString& text, QList<BarChords>* bars, QString* error) {
  static const QRegularExpression form("^([A-G])([#b]?)(m7|maj7|m|7|dim)?$");
  bars->clear();
  for (const QString& token : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    BarChords bar;
    for (const QString& name : token.split(',')) {
      Chord chord;
      if (name != "z") {
        const auto match = form.match(name);
        if (!match.hasMatch()) {
          *error = "unknown chord " + name;
          return false;
        }
        chord.root = (LetterSemitone(match.captured(1)[0]) + (match.captured(2) == "#" ? 1 : 0) -
                      (match.captured(2) == "b" ? 1 : 0) + 12) % 12;
        const QString quality = match.captured(3);
        if (quality == "m") chord.intervals = {0, 3, 7};
        else if (quality == "7") chord.intervals = {0, 4, 7, 10};
        else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
        else if (quality == "maj7") chord.intervals = {0, 4, 7, 11};
        else if (quality == "dim") chord.intervals = {0, 3, 6};
        else chord.intervals = {0, 4, 7};
      }
      bar.append(chord);
    }
    bars->append(bar);
  }
  return true;
}

}  // namespace ruzaduvo::assets
