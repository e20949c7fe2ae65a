// Window tests run offscreen with a widgets application; every message box
// answers itself (Yes, OK) so that no test waits for a person.
#include <QApplication>
#include <gtest/gtest.h>

#include "table/drawing/font_roles.h"
#include "table/window/messages.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ruzaduvo::table::InstallFontSubstitutions();
  ruzaduvo::table::SetUnattended(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
