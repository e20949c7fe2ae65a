// The program's help: a Russian document compiled into the program, shown in
// a window of its own. The main window's help context number picks the
// topic: 1 the menu screen, 2 the table once a deal starts, 5 the discard to
// the crib.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QTextBrowser;
class QPushButton;

namespace ruzaduvo::table {

inline constexpr char kHelpApology[] =
    "Excuse!\n\rThe file of the help is not translated to the English language.";

// The page of the document for a help context number; the contents for a
// number that has no topic.
QUrl HelpTopic(int context);
// The help on LAN games and opening a port, for the start dialog's "?".
inline constexpr int kHelpLan = 6;
QUrl HelpContents();

class HelpWindow : public QDialog {
 public:
  HelpWindow(int language, int windowSizeMode, QWidget* parent = nullptr);

  void ApplyLanguage(int language);
  void ShowTopic(int context);
  void ShowContents();
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QPushButton *contents_, *back_, *close_;
};

// Shows the apology (in English only; the document has no English version).
using ApologyBox = std::function<void(QWidget* parent, const QString& text)>;
void ShowApologyBox(QWidget* parent, const QString& text);

// What the "Help" item and F1 do: with the English interface the apology
// comes first; then the window shows the topic of `context` (0: the
// contents) and comes to the front.
void OpenHelp(HelpWindow& window, int language, int context, const ApologyBox& apology = ShowApologyBox);

}  // namespace ruzaduvo::table
