// Makes the program's sounds at build time.
//   sound-generator --own DIR     effects and the menu melody, DIR/own.qrc
//   sound-generator --out DIR     the voice pack: every card and the pieces of
//                                 the show's count, spoken by espeak-ng
//   sound-generator --report      peak, length and end samples of each effect
//   sound-generator --list-voices the voice pack's resource names, voices and texts
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include <cmath>
#include <deque>
#include <memory>

#include "effects.h"
#include "melody.h"
#include "voices.h"
#include "wave.h"

using namespace ruzaduvo::assets;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WriteQrc(const QString& dir, const QString& prefix, const QList<QPair<QString, QString>>& entries,
              QString* error) {
  QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"" + prefix + "\">\n";
  for (const auto& [alias, file] : entries) qrc += "  <file alias=\"" + alias + "\">" + file + "</file>\n";
  qrc += "</qresource>\n</RCC>\n";
  return WriteFile(dir + (prefix == "/" ? "/pack.qrc" : "/own.qrc"), qrc.toUtf8(), error);
}

bool WriteOwn(const QString& dir, QString* error) {
  QDir().mkpath(dir);
  QList<QPair<QString, QString>> entries;
  for (const NamedWave& effect : Effects()) {
    if (!WriteFile(dir + "/" + effect.name + ".wav", WavBytes(effect.wave), error)) return false;
    entries.append(qMakePair(effect.name, effect.name + ".wav"));
  }
  if (!WriteFile(dir + "/MidiSong.mid", MenuMelody(), error)) return false;
  entries.append(qMakePair(QString("MidiSong"), QString("MidiSong.mid")));
  return WriteQrc(dir, "/own", entries, error);
}

bool WriteVoices(const QString& dir, const QString& espeak, QString* error) {
  QDir().mkpath(dir);
  const QList<SpokenName> names = SpokenCardNames() + SpokenCadencePieces();
  const int parallel = std::max(2, QThread::idealThreadCount() * 2);
  struct Job {
    const SpokenName* name;
    std::unique_ptr<QProcess> process;
  };
  std::deque<Job> running;
  QList<QPair<QString, QString>> entries;
  auto finish = [&](Job& job) -> bool {
    QProcess& p = *job.process;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      *error = "espeak-ng failed for " + job.name->resource + ": " + QString::fromUtf8(p.readAllStandardError());
      return false;
    }
    Wave wave = ReadWav(p.readAllStandardOutput());
    if (wave.samples.empty()) {
      *error = "espeak-ng gave no sound for " + job.name->resource;
      return false;
    }
    wave = Resample(wave, 16000);
    TrimSilence(wave, 0.01f, job.name->marginMs);
    Finish(wave, 0.85f, 5, 20);
    const QString file = job.name->resource + ".wav";
    if (!WriteFile(dir + "/" + file, WavBytes(wave), error)) return false;
    entries.append(qMakePair(job.name->resource, file));
    return true;
  };
  for (const SpokenName& name : names) {
    if (int(running.size()) >= parallel) {
      if (!finish(running.front())) return false;
      running.pop_front();
    }
    Job job{&name, std::make_unique<QProcess>()};
    job.process->start(espeak,
                       {"-v", name.voice, "-s", QString::number(name.speed), "-a", "160", "--stdout", name.text});
    if (!job.process->waitForStarted(10000)) {
      *error = "cannot run " + espeak;
      return false;
    }
    running.push_back(std::move(job));
  }
  while (!running.empty()) {
    if (!finish(running.front())) return false;
    running.pop_front();
  }
  return WriteQrc(dir, "/", entries, error);
}

void Report() {
  QTextStream out(stdout);
  for (const NamedWave& effect : Effects()) {
    const auto& s = effect.wave.samples;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    out << effect.name << "  " << QString::number(1000.0 * double(s.size()) / effect.wave.rate, 'f', 0) << " ms  peak "
        << QString::number(peak, 'f', 3) << "  first " << QString::number(s.front(), 'f', 4) << "  last "
        << QString::number(s.back(), 'f', 4) << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({"own", "Write the effects and the melody to DIR.", "DIR"});
  parser.addOption({"out", "Write the voice pack's sounds to DIR.", "DIR"});
  parser.addOption({"espeak", "The espeak-ng program.", "PROGRAM", "espeak-ng"});
  parser.addOption({"report", "Print the effects' peak, length and end samples."});
  parser.addOption({"list-voices", "Print the voice pack's resources: name, espeak-ng voice, text."});
  parser.addHelpOption();
  parser.process(app);
  QString error;
  QTextStream err(stderr);
  if (parser.isSet("own") && !WriteOwn(parser.value("own"), &error)) {
    err << "sound-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("out") && !WriteVoices(parser.value("out"), parser.value("espeak"), &error)) {
    err << "sound-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("report")) Report();
  if (parser.isSet("list-voices")) {
    QTextStream out(stdout);
    for (const SpokenName& name : SpokenCardNames() + SpokenCadencePieces())
      out << name.resource << '\t' << name.voice << '\t' << name.text << '\n';
  }
  if (!parser.isSet("own") && !parser.isSet("out") && !parser.isSet("report") && !parser.isSet("list-voices"))
    parser.showHelp(2);
  return 0;
}
