#include "table/help/help_window.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "words/dialog_kit.h"
#include "words/word_tables.h"

// Outside any namespace: Q_INIT_RESOURCE names a global function.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace ruzaduvo::table {

QUrl HelpContents() { return QUrl(QStringLiteral("qrc:/help/index.html")); }

QUrl HelpTopic(int context) {
  switch (context) {
    case 1: return QUrl(QStringLiteral("qrc:/help/menu.html"));
    case 2: return QUrl(QStringLiteral("qrc:/help/table.html"));
    case 5: return QUrl(QStringLiteral("qrc:/help/rules.html#discard"));
    case 6: return QUrl(QStringLiteral("qrc:/help/lan.html"));
    default: return HelpContents();
  }
}

HelpWindow::HelpWindow(int language, int windowSizeMode, QWidget* parent) : QDialog(parent) {
  static const bool registered = (InitHelpResources(), true);
  (void)registered;
  setObjectName("HelpWindow");
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  contents_ = dialogs::MakeButton(this);
  back_ = dialogs::MakeButton(this, QStringLiteral("<"));
  close_ = dialogs::MakeButton(this);
  connect(contents_, &QPushButton::clicked, this, [this] { ShowContents(); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  back_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(contents_);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_, 1);
  layout->addLayout(buttons);
  dialogs::ScaleDialogFont(this, windowSizeMode);
  const double scale = dialogs::DialogFontScale(windowSizeMode);
  resize(int(620 * scale), int(460 * scale));
  ApplyLanguage(language);
  ShowContents();
}

void HelpWindow::ApplyLanguage(int language) {
  setWindowTitle(dialogs::Word("Help", language));
  dialogs::SetCaption(contents_, dialogs::Word("Help", language));
  dialogs::SetCaption(close_, dialogs::WordAt(words::table::kClosePlain, language));
}

void HelpWindow::ShowTopic(int context) { browser_->setSource(HelpTopic(context)); }
void HelpWindow::ShowContents() { browser_->setSource(HelpContents()); }

void ShowApologyBox(QWidget* parent, const QString& text) { QMessageBox::information(parent, QString(), text); }

void OpenHelp(HelpWindow& window, int language, int context, const ApologyBox& apology) {
  if (language == 0 && apology) apology(window.parentWidget(), QString::fromLatin1(kHelpApology).remove('\r'));
  window.ApplyLanguage(language);
  if (context > 0) window.ShowTopic(context);
  else window.ShowContents();
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace ruzaduvo::table
