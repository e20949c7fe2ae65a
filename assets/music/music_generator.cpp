// Makes the music player's tracks at build time.
//   music-generator --out DIR --soundfont FILE [--lame PROGRAM] [--midi]
// writes one MP3 per tune and the playlist page "_playlist.html" (written
// last: the build waits for it); with --midi also each tune's MIDI file.
//   music-generator --list   the tunes, their length and where they come from
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include "arranger.h"
#include "mp3_render.h"
#include "tune.h"

using namespace ruzaduvo::assets;

namespace {

// Every track lasts within these bounds, the ringing out included.
constexpr double kShortestSeconds = 60, kLongestSeconds = 120;

QString FileName(const Tune& tune) {
  return QString(tune.artist).replace(' ', '_') + "~" + QString(tune.title).replace(' ', '_') + ".mp3";
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

bool ArrangeAll(QList<QPair<Tune, Arrangement>>* songs, QString* error) {
  for (const Tune& tune : AllTunes()) {
    Arrangement arrangement;
    if (!Arrange(tune, &arrangement, error)) return false;
    const double seconds = arrangement.seconds + kRingSeconds;
    if (seconds < kShortestSeconds || seconds > kLongestSeconds) {
      *error = QString("%1 lasts %2 s").arg(tune.title).arg(seconds, 0, 'f', 1);
      return false;
    }
    if (FileName(tune).count('~') != 1 || FileName(tune).contains('/')) {
      *error = "no playlist line can name " + tune.artist + " / " + tune.title;
      return false;
    }
    songs->append({tune, arrangement});
  }
  return true;
}

bool WriteMusic(const QString& dir, const QString& soundFont, const QString& lame, bool midi, QString* error) {
  QList<QPair<Tune, Arrangement>> songs;
  if (!ArrangeAll(&songs, error)) return false;
  QDir().mkpath(dir);
  Mp3Encoder encoder(lame, std::max(1, QThread::idealThreadCount() - 1));
  QStringList playlist;
  QTextStream out(stdout);
  for (const auto& [tune, arrangement] : songs) {
    const QString name = FileName(tune);
    if (midi && !WriteFile(dir + "/" + QString(name).replace(".mp3", ".mid"), arrangement.midi, error)) return false;
    QElapsedTimer clock;
    clock.start();
    const QByteArray pcm = RenderSong(arrangement.midi, arrangement.seconds, soundFont, error);
    if (pcm.isEmpty()) return false;
    const QString pcmFile = dir + "/" + name + ".pcm";
    if (!WriteFile(pcmFile, pcm, error)) return false;
    out << name << ": " << QString::number(PcmSeconds(pcm), 'f', 1) << " s, rendered in " << clock.elapsed()
        << " ms\n";
    out.flush();
    const Mp3Tags tags{tune.title, tune.artist, "Ruzaduvo", tune.source};
    if (!encoder.Start(pcmFile, dir + "/" + name, tags, error)) return false;
    playlist << name;
  }
  if (!encoder.WaitAll(error)) return false;
  return WriteFile(dir + "/_playlist.html", (playlist.join('\n') + '\n').toUtf8(), error);
}

void List() {
  QTextStream out(stdout);
  for (const Tune& tune : AllTunes()) {
    Arrangement arrangement;
    QString error;
    if (!Arrange(tune, &arrangement, &error)) {
      out << tune.title << ": " << error << "\n";
      continue;
    }
    out << FileName(tune) << "  " << QString::number(arrangement.seconds + kRingSeconds, 'f', 1) << " s  ("
        << tune.source << ")\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({"out", "Write the tracks and the playlist page to DIR.", "DIR"});
  parser.addOption({"soundfont", "The General MIDI sound font.", "FILE"});
  parser.addOption({"lame", "The MP3 encoder.", "PROGRAM", "lame"});
  parser.addOption({"midi", "Also write each tune's MIDI file."});
  parser.addOption({"list", "List the tunes and their lengths."});
  parser.addHelpOption();
  parser.process(app);
  if (parser.isSet("list")) {
    List();
    return 0;
  }
  if (!parser.isSet("out") || !parser.isSet("soundfont")) parser.showHelp(2);
  QString error;
  if (!WriteMusic(parser.value("out"), parser.value("soundfont"), parser.value("lame"), parser.isSet("midi"), &error)) {
    QTextStream(stderr) << "music-generator: " << error << "\n";
    return 1;
  }
  return 0;
}
