#include "online/windows/champions_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/windows/world_look.h"
#include "online/windows/world_row_list.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

ChampionsWindow::ChampionsWindow(WorldContext& ctx, bool lanGame, QWidget* parent) : QDialog(parent) {
  setObjectName("Champions");
  ApplyWorldLook(*this, ctx);
  const int language = ctx.Language();
  const int mode = lanGame ? kModeNetGames : kModeLocalGames;
  setWindowTitle(dialogs::Word("Top Ten", language));

  title_ = MakeWorldTitle(this, ctx);
  title_->setText(ModeTitle(mode, language));
  list_ = new WorldRowList(10, {false, false, false}, WorldScale(ctx), false, this);
  list_->setObjectName("ChampionRows");
  list_->SetHeader(dialogs::Word("Top Ten", language), dialogs::WordAt(words::table::kScoreClubHeader, language));
  ok_ = dialogs::MakeButton(this, QStringLiteral("Ok"));
  ok_->setObjectName("Ok");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  LocalTopTen local = ReadLocalTopTen(LocalFileOf(ctx.programFolder, mode), language);
  for (std::size_t i = 0; i < local.rows.size(); ++i)
    local.rows[i].colour = i < 3 ? QColor(0xC0, 0x00, 0x00) : QColor(0x00, 0x00, 0x80);
  list_->SetLocal(std::move(local));

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ok_);
  bottom->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(list_);
  layout->addLayout(bottom);
  adjustSize();
}

}  // namespace ruzaduvo::online
