#include "online/windows/dialog_decoration.h"

#include "online/windows/world_context.h"
#include "packs/pack_files.h"
#include "packs/pack_names.h"

namespace ruzaduvo::online {

DialogDecoration LoadDialogDecoration(const WorldContext& ctx, const QString& dialogName) {
  DialogDecoration decoration;
  if (settings::DialogDesignNumber(ctx.Values()) == 1) return decoration;
  // The packs sit beside the program or in the folder above it, as the
  // window looks for them.
  packs::PackFolders folders;
  folders.programDir = QString::fromStdString(ctx.programFolder.string());
  folders.parentDir = QString::fromStdString(ctx.programFolder.parent_path().string());
  packs::PackReader pack(folders, packs::kPackGraphics);
  if (!pack.IsOpen()) {
    // Without the pack there are no other designs: back to design 1, quietly.
    settings::SetDialogDesignNumber(ctx.store.Values(), 1);
    ctx.store.Save();
    return decoration;
  }
  decoration.background = pack.Jpeg("GForm" + dialogName);
  decoration.side = pack.Png("GForm" + dialogName + "L");
  return decoration;
}

}  // namespace ruzaduvo::online
