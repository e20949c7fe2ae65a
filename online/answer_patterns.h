// The marks that the program reads in the web services' plain-text answers.
// Only "$", "*", "~", "#" and a few two-letter words count; everything else
// is data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruzaduvo::online {

// The two characters of `word` next to each other anywhere in the answer.
bool HasWord(std::string_view answer, std::string_view word);

// A refusal: the word "no" before the first "$" (or anywhere when there is
// none), so data that holds those letters is not taken for one.
bool IsRefusal(std::string_view answer);

// From the first "$" to the next terminator (or the end), split at single
// separators; two separators in a row make an empty field. No "$", no fields.
std::vector<std::string> Fields(std::string_view answer, char terminator = '$', char separator = ' ');

// As Fields, split at "~".
std::vector<std::string> TildeFields(std::string_view answer);

// Every "$" opens a row that runs to the next "*" (or the next "$", or the
// end) and is split like Fields. At most `maxRows` rows.
std::vector<std::vector<std::string>> RecordRows(std::string_view answer, std::size_t maxRows = 10);

// The digits after the last "$", up to the first other character.
std::optional<long long> LastNumber(std::string_view answer);

// The text from the first "$" to the next "$", as an integer.
std::optional<long long> FirstNumber(std::string_view answer);

// A number of an answer where the program keeps an int; nothing when there
// is none or it does not fit one.
std::optional<int> AsInt(std::optional<long long> number);

// The text after the last "$" up to the next "#": its second and third
// characters read "ok".
bool StatWordOk(std::string_view answer);

// The news page's number: the five characters after the first "MoxNews"
// read as an integer, 0 when there is no mark or they are not one.
int NewsNumber(std::string_view page_text);

// Field `n` (1-based) of a split answer, or nothing when it was not sent.
const std::string* FieldAt(const std::vector<std::string>& fields, std::size_t n);

}  // namespace ruzaduvo::online
