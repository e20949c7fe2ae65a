// The message boxes and modal dialogs of the window: those of every window of
// the program, under the window's namespace.
#pragma once

#include "words/dialog_messages.h"

namespace ruzaduvo::table {

using dialogs::Ask;
using dialogs::ApplyDialogLook;
using dialogs::RunModal;
using dialogs::SetDialogScale;
using dialogs::SetUnattended;
using dialogs::Tell;
using dialogs::Unattended;

}  // namespace ruzaduvo::table
