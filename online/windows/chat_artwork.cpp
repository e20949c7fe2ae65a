#include "online/windows/chat_artwork.h"

#include "packs/pack_names.h"

namespace ruzaduvo::online {


ChatArtwork LoadChatArtwork(const packs::PackFolders& folders) {
  ChatArtwork art;
  packs::PackReader pack(folders, packs::kPackGraphics);
  if (!pack.IsOpen()) return art;
  art.newsSiren = pack.Gif(QStringLiteral("GSirenaB"));
  art.chatSiren = pack.Gif(QStringLiteral("GSirenaR"));
  art.shelf = pack.Png(QStringLiteral("GPolkaNw"));
  art.newsIcon = pack.Png(QStringLiteral("GNews072"));
  art.chatIcon = pack.Png(QStringLiteral("GChat072"));
  art.windowIcon = pack.Png(QStringLiteral("GChat048"));
  art.newBadge = pack.Png(QStringLiteral("GNew"));
  return art;
}

}  // namespace ruzaduvo::online
