// The photo upload as the server takes it: a multipart/form-data body (the
// input's first line is the Content-Type header, the rest the body), the
// nick that names the file and the picture that must decode as a JPEG of
// 200 by 250. Every part is a piece of the body, and a nick never names a
// file outside the photo folder.
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "fuzz_check.h"
#include "server/multipart.h"
#include "server/photo_store.h"

using namespace ruzaduvo;
using namespace ruzaduvo::server;

namespace {
QTemporaryDir* Folder = nullptr;
PhotoStore* Photos = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  new QCoreApplication(*argc, *argv);  // the picture readers; kept for the run
  Folder = new QTemporaryDir();
  Photos = new PhotoStore(Folder->path());
  std::atexit([] { delete Folder; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(fuzz::AsText(data, size));
  const std::string_view header = in.Until('\n');
  const std::string_view rest = in.Rest();
  const QByteArray contentType(header.data(), static_cast<qsizetype>(header.size()));
  const QByteArray body(rest.data(), static_cast<qsizetype>(rest.size()));

  const auto parts = ParseMultipart(contentType, body);
  if (!parts) return 0;
  for (auto it = parts->begin(); it != parts->end(); ++it) {
    FUZZ_CHECK(!it.key().isEmpty() && body.contains(it.key()));
    FUZZ_CHECK(it.value().isEmpty() || body.contains(it.value()));
  }
  if (parts->contains("nick")) {
    const QString nick = QString::fromUtf8(parts->value("nick"));
    if (const auto path = Photos->PathOf(nick)) {
      FUZZ_CHECK(QFileInfo(*path).absolutePath() == QDir(Folder->path()).absolutePath());
      FUZZ_CHECK(path->endsWith(".jpg"));
    }
  }
  if (parts->contains("photo")) (void)PhotoStore::IsAccountPhoto(parts->value("photo"));
  return 0;
}
