#include "settings/form_options.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/animated_cursor.h"
#include "settings/options_pages.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::settings {

using namespace dialogs;
namespace {

int g_lastPage = 0;

// Tab captions in page order; "Cards" is stored twice (the tab's is named
// by index) and "DLL" is no word.
const char* const kTabCaptions[] = {"General", nullptr, "Decks", "Game", "Fonts", "BG", "Save games", nullptr, "Design"};
constexpr int kCardsTab = 1, kDllTab = 7;

bool DialogDesign1(const Settings& s) { return DialogDesignNumber(s) == 1; }

}  // namespace

int TFormOptions::LastPage() { return g_lastPage; }
void TFormOptions::SetLastPage(int page) { g_lastPage = page; }

TFormOptions::TFormOptions(SettingsStore& store, OptionsListener* listener, const OptionsArtwork* artwork,
                           OwnCursors* cursors, QWidget* parent)
    : QDialog(parent), ctx_{store, listener, artwork, cursors, {}, {}, {}, {}, {}} {
  setObjectName("TFormOptions");
  ctx_.refreshAll = [this] { Refresh(); };
  // Without the graphics pack there are no other designs.
  Settings& s = ctx_.Values();
  if (!DialogDesign1(s) && !ctx_.PackPresent(QStringLiteral("MoxCGraph1.dll"))) {
    SetDialogDesignNumber(s, 1);
    store.Save();
  }
  ctx_.languageChanged = [this] { ApplyLanguage(); };
  ctx_.artworkChanged = [this] {
    for (OptionsPage* page : pageList_) page->ForgetPictures();
  };

  title_ = new QLabel(this);
  title_->setObjectName("OptionsTitle");
  title_->setAlignment(Qt::AlignCenter);
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  // Every tab caption stays readable: the dialog grows instead of scrolling.
  pages_->setUsesScrollButtons(false);
  pageList_ = {new GeneralPage(ctx_, pages_), new CardsPage(ctx_, pages_),      new DecksPage(ctx_, pages_),
               new GamePage(ctx_, pages_),    new FontsPage(ctx_, pages_),      new BackgroundPage(ctx_, pages_),
               new SaveGamesPage(ctx_, pages_), new DllPage(ctx_, pages_),      new DesignPage(ctx_, pages_)};
  for (OptionsPage* page : pageList_) pages_->addTab(page, QString());
  ok_ = MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("ButtonOk");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok_);
  bottom->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(pages_, 1);
  layout->addLayout(bottom);

  ApplyLanguage();
  Refresh();
  pages_->setCurrentIndex(std::clamp(g_lastPage, 0, int(pageList_.size()) - 1));
}

void TFormOptions::SetPackDownload(std::function<bool(const QString& file)> download,
                                   std::function<void(const char* name)> playSound) {
  ctx_.downloadPack = std::move(download);
  ctx_.playSound = std::move(playSound);
}

void TFormOptions::ApplyLanguage() {
  const int language = ctx_.Language();
  setWindowTitle(Word("Options", language));
  for (int i = 0; i < pageList_.size(); ++i) {
    pages_->setTabText(i, i == kCardsTab ? WordAt(words::table::kCardsTab, language)
                          : i == kDllTab ? QStringLiteral("DLL")
                                         : Word(kTabCaptions[i], language));
  }
  WithoutSignals(this, [this] {
    for (OptionsPage* page : pageList_) page->ApplyLanguage();
  });
}

void TFormOptions::Refresh() {
  WithoutSignals(this, [this] {
    for (OptionsPage* page : pageList_) page->Refresh();
  });
  ApplyDesign();
  ApplyFontScale();
  ApplyCursors();
}

void TFormOptions::ApplyDesign() {
  // The graphics pack's designs give the dialog a background and a title
  // picture in the current language.
  const Settings& s = ctx_.Values();
  QImage title;
  background_ = {};
  if (ctx_.artwork && !DialogDesign1(s)) {
    title = ctx_.artwork->GraphPicture(QString::fromStdString(
        words::LanguagePicture("GFormOpt", words::Language::FromIndex(s.LanguageIndex))));
    background_ = ctx_.artwork->GraphJpeg(QStringLiteral("GFormOpt"));
  }
  title_->setPixmap(QPixmap::fromImage(title));
  title_->setVisible(!title.isNull());
  update();
}

void TFormOptions::paintEvent(QPaintEvent* event) {
  if (background_.isNull()) return QDialog::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), background_);
}

bool TFormOptions::HasBackground() const { return !background_.isNull(); }

void TFormOptions::ApplyFontScale() {
  const int mode = ctx_.Values().WindowSizeMode;
  if (mode == fontScaleMode_) return;
  fontScaleMode_ = mode;
  ScaleDialogFont(this, mode);
}

void TFormOptions::ApplyCursors() {
  if (ctx_.cursors) ctx_.cursors->ApplyToDialog(this, ctx_.Values().OwnCursors);
}

void TFormOptions::done(int result) {
  g_lastPage = pages_->currentIndex();
  if (ctx_.cursors) ctx_.cursors->ApplyToDialog(this, false);
  QDialog::done(result);
}

}  // namespace ruzaduvo::settings
