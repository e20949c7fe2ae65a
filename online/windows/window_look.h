// What the account, personal-information and passport windows share in
// their look: a bold heading, and a font scaled with the main window's size.
#pragma once

class QDialog;
class QLabel;
class QWidget;

namespace ruzaduvo::online {

// A centred bold heading; FitWindow gives it its size.
QLabel* MakeTitle(QWidget* parent);

// The dialog's font at the scale of window size mode 1..5, and the dialog
// fitted to its contents. Labels with a "fontScale" property (the headings)
// get a bold font that many times the dialog's.
void FitWindow(QDialog* dialog, int windowSizeMode);

}  // namespace ruzaduvo::online
