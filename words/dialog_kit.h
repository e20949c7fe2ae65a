// Small helpers shared by the dialogs of every folder: word-table texts as QString, lists
// refilled with their selection kept, and the one place buttons are made.
#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <string_view>

class QComboBox;
class QWidget;

namespace ruzaduvo::dialogs {

// The text of the first table with this English entry, in the language.
QString Word(std::string_view english, int language);
// The text of the table stored at `index`.
QString WordAt(std::size_t index, int language);

// Refills the list item by item and restores the selected row (a row past
// the new end selects the last one). Emits no change signal.
void RefillList(QComboBox* list, const QStringList& items);

// Selects the row without emitting a change signal.
void SelectQuietly(QComboBox* list, int row);

// The dialog font's scale for a window size mode 1..5: larger windows get
// larger dialogs. ScaleDialogFont gives the widget the application font at
// that scale.
double DialogFontScale(int windowSizeMode);
void ScaleDialogFont(QWidget* dialog, int windowSizeMode);

// Every dialog button is made here, so that the window can hand in its own
// owner-drawn button class. A button made here is never narrower than its
// caption, whatever size the button class suggests, also after a change of
// font.
using ButtonFactory = std::function<QPushButton*(QWidget* parent)>;
void SetButtonFactory(ButtonFactory factory);
QPushButton* MakeButton(QWidget* parent, const QString& text = {});
// Sets a button's caption and widens the button to it.
void SetCaption(QPushButton* button, const QString& text);

// Enables a button, or disables it and dims it (brightness 50 on the
// owner-drawn button, through the dimmer the window hands in).
using ButtonDimmer = std::function<void(QPushButton* button, int lightPercent)>;
void SetButtonDimmer(ButtonDimmer dimmer);
void SetDimmedWhenDisabled(QPushButton* button, bool enabled);

}  // namespace ruzaduvo::dialogs

namespace ruzaduvo::dialogs {

// Runs `show` with the signals of every child widget of `root` blocked, so that
// showing settings in controls announces nothing.
void WithoutSignals(QWidget* root, const std::function<void()>& show);

}  // namespace ruzaduvo::dialogs
