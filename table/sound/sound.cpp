#include "sound.h"

#include "packs/pack_files.h"

#include <fluidsynth.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "assets/sounds/own_sounds.h"
#include "assets/sounds/wave.h"

namespace ruzaduvo::table {
namespace {

bool gSoundOn = true;

// One output for effects and voices, one for the melody.
struct Output {
  std::unique_ptr<QAudioSink> sink;
  std::unique_ptr<QBuffer> buffer;
  QByteArray pcm;

  void Stop() {
    if (sink) sink->stop();
    sink.reset();
    buffer.reset();
  }

  // Starts pcm in the given format; false when no output could be opened.
  bool Start(const QByteArray& data, const QAudioFormat& format) {
    Stop();
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    pcm = data;
    buffer = std::make_unique<QBuffer>(&pcm);
    buffer->open(QIODevice::ReadOnly);
    sink = std::make_unique<QAudioSink>(device, format);
    sink->start(buffer.get());
    return sink->error() == QAudio::NoError;
  }

  // Runs a local loop (no user input) until the sound ends or the time is up.
  void Wait(int maxMs) {
    if (!sink) return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(sink.get(), &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
      if (state == QAudio::IdleState || state == QAudio::StoppedState) loop.quit();
    });
    limit.start(maxMs);
    if (sink->state() == QAudio::ActiveState) loop.exec(QEventLoop::ExcludeUserInputEvents);
    Stop();
  }
};

Output& Effects() {
  static Output output;
  return output;
}

struct MusicState {
  Output output;
  QByteArray pcm;  // rendered once
  bool failed = false;
  bool on = false;
  QPointer<QObject> watcher;
};

MusicState& MusicNow() {
  static MusicState state;
  return state;
}

constexpr int kMusicRate = 44100;

QStringList& Folders() {
  static QStringList folders = [] {
    QStringList list;
    if (QCoreApplication::instance()) {
      const QString app = QCoreApplication::applicationDirPath();
      list << app << QDir(app).filePath("..") << QDir(app).filePath("../share/ruzaduvo/packs");
    }
#ifdef RUZADUVO_BUILD_PACK_DIR
    list << QStringLiteral(RUZADUVO_BUILD_PACK_DIR);
#endif
    return list;
  }();
  return folders;
}

}  // namespace

void SetSoundSwitch(bool on) { gSoundOn = on; }
bool SoundSwitch() { return gSoundOn; }

bool HaveAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

bool PlayWave(const QByteArray& wav, bool wait) {
  assets::Wave wave = assets::ReadWav(wav);
  if (wave.samples.empty() || wave.rate <= 0) return false;
  if (!HaveAudioOutput()) return true;
  QByteArray pcm(qsizetype(wave.samples.size() * 2), '\0');
  auto* out = reinterpret_cast<qint16*>(pcm.data());
  for (size_t i = 0; i < wave.samples.size(); ++i)
    out[i] = qint16(std::clamp(wave.samples[i], -1.0f, 1.0f) * 32767.0f);
  QAudioFormat format;
  format.setSampleRate(wave.rate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  Output& output = Effects();
  if (!output.Start(pcm, format)) {
    output.Stop();
    return true;
  }
  if (wait) output.Wait(int(1000.0 * double(wave.samples.size()) / wave.rate) + 500);
  return true;
}

void PlayEffect(std::string_view name, bool wait) {
  if (!gSoundOn) return;
  assets::InitOwnSounds();
  QFile file(":/own/" + QString::fromUtf8(name.data(), qsizetype(name.size())));
  if (!file.open(QIODevice::ReadOnly)) return;
  PlayWave(file.readAll(), wait);
}

// ---- the melody ------------------------------------------------------------

QString MusicFileName() { return QDir(QDir::tempPath()).filePath(QStringLiteral("temp51_25.mid")); }

bool PrepareMusic() {
  const QString name = MusicFileName();
  if (QFileInfo(name).isFile()) return true;
  assets::InitOwnSounds();
  QFile song(":/own/MidiSong");
  if (!song.open(QIODevice::ReadOnly)) return false;
  QFile out(name);
  const QByteArray bytes = song.readAll();
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
    out.remove();
    return false;
  }
  return true;
}

void DeleteMusicFile() {
  Music(false);
  QFile::remove(MusicFileName());
}

QString SoundFontFile() {
  const QString fromEnvironment = qEnvironmentVariable("RUZADUVO_SOUNDFONT");
  QStringList candidates;
  if (!fromEnvironment.isEmpty()) candidates << fromEnvironment;
  candidates << "/usr/share/sounds/sf2/TimGM6mb.sf2" << "/usr/share/sounds/sf2/default-GM.sf2"
             << "/usr/share/sounds/sf2/FluidR3_GM.sf2" << "/usr/share/soundfonts/default.sf2";
  for (const QString& c : candidates)
    if (QFileInfo(c).isFile()) return c;
  return {};
}

QByteArray RenderMidi(const QString& midiFile, const QString& soundFont, int rate, int maxSeconds) {
  if (!QFileInfo(midiFile).isFile() || !QFileInfo(soundFont).isFile() || rate < 8000) return {};
  // FluidSynth's own messages would only repeat what the result says.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setnum(settings, "synth.gain", 0.7);
  fluid_synth_t* synth = new_fluid_synth(settings);
  QByteArray pcm;
  fluid_player_t* player = nullptr;
  if (synth && fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1) != FLUID_FAILED) {
    player = new_fluid_player(synth);
    if (player && fluid_player_add(player, QFile::encodeName(midiFile).constData()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
      const int block = 1024;
      const qint64 limit = qint64(maxSeconds) * rate;
      qint64 frames = 0;
      std::vector<qint16> buffer(block * 2);
      while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < limit) {
        fluid_synth_write_s16(synth, block, buffer.data(), 0, 2, buffer.data(), 1, 2);
        pcm.append(reinterpret_cast<const char*>(buffer.data()), block * 4);
        frames += block;
      }
      // Let the last notes and the reverb ring out, then fade to silence.
      const int tail = rate * 3 / 2;
      for (int done = 0; done < tail; done += block) {
        fluid_synth_write_s16(synth, block, buffer.data(), 0, 2, buffer.data(), 1, 2);
        pcm.append(reinterpret_cast<const char*>(buffer.data()), block * 4);
      }
      auto* samples = reinterpret_cast<qint16*>(pcm.data());
      const qsizetype total = pcm.size() / 4, fade = std::min<qsizetype>(total, rate / 2);
      for (qsizetype i = 0; i < fade; ++i) {
        double gain = double(i) / double(fade);
        for (int c = 0; c < 2; ++c) {
          qint16& s = samples[(total - 1 - i) * 2 + c];
          s = qint16(s * gain);
        }
      }
    }
  }
  if (player) delete_fluid_player(player);
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return pcm;
}

void Music(bool on) {
  MusicState& music = MusicNow();
  music.on = on;
  if (!on) {
    delete music.watcher;
    music.output.Stop();
    return;
  }
  if (!QFileInfo(MusicFileName()).isFile() || music.failed || !HaveAudioOutput()) return;
  if (music.output.sink && music.output.sink->state() == QAudio::ActiveState) return;
  if (music.pcm.isEmpty()) {
    music.pcm = RenderMidi(MusicFileName(), SoundFontFile(), kMusicRate);
    if (music.pcm.isEmpty()) {
      music.failed = true;
      return;
    }
  }
  QAudioFormat format;
  format.setSampleRate(kMusicRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!music.output.Start(music.pcm, format)) {
    music.output.Stop();
    return;
  }
  // Start over when the melody ends, for as long as the music is on.
  delete music.watcher;
  music.watcher = new QObject;
  QObject::connect(music.output.sink.get(), &QAudioSink::stateChanged, music.watcher.data(), [](QAudio::State s) {
    if (s != QAudio::IdleState) return;
    QTimer::singleShot(0, [] {
      MusicState& m = MusicNow();
      if (!m.on) return;
      m.output.Stop();
      Music(true);
    });
  });
}

bool MusicPlaying() {
  const MusicState& music = MusicNow();
  return music.on && music.output.sink && music.output.sink->state() == QAudio::ActiveState;
}

// ---- spoken card names -----------------------------------------------------

void SetPackFolders(const QStringList& folders) { Folders() = folders; }
QStringList PackFolders() { return Folders(); }

QString VoiceResourceName(engine::CardCode card, int languageIndex) {
  static const char* const kLanguages[10] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};
  if (languageIndex < 0 || languageIndex > 9) return {};
  QString base;
  if (card.rank == 'j') {
    if (card.suit == '1') base = "XJBl";
    else if (card.suit == '2') base = "XJRd";
    else if (card.suit == '3') base = "XJBk";
  } else {
    QString suit, rank;
    switch (card.suit) {
      case engine::kSuitHearts: suit = "Ch"; break;
      case engine::kSuitDiamonds: suit = "Bu"; break;
      case engine::kSuitClubs: suit = "Kr"; break;
      case engine::kSuitSpades: suit = "Pi"; break;
      default: return {};
    }
    switch (card.rank) {
      case engine::kRankTen: rank = "10"; break;
      case engine::kRankJack: rank = "2J"; break;
      case engine::kRankQueen: rank = "3Q"; break;
      case engine::kRankKing: rank = "4K"; break;
      case engine::kRankAce: rank = "5A"; break;
      default:
        if (card.rank < '2' || card.rank > '9') return {};
        rank = QString("0") + QChar(card.rank);
    }
    base = suit + rank;
  }
  if (base.isEmpty()) return {};
  return base + "Voice" + kLanguages[languageIndex];
}

QByteArray LoadVoice(engine::CardCode card, int languageIndex) {
  const QString name = VoiceResourceName(card, languageIndex);
  if (name.isEmpty()) return {};
  // The voice pack is opened for this one load and closed right after.
  ::ruzaduvo::packs::PackFolders folders;
  folders.moreDirs = Folders();
  const ::ruzaduvo::packs::PackReader pack(folders, QStringLiteral("MoxCVoice3.dll"));
  return pack.Data(name);
}

bool SpeakCard(engine::CardCode card, int languageIndex, bool wait) {
  const QByteArray wav = LoadVoice(card, languageIndex);
  if (wav.isEmpty()) return false;
  PlayWave(wav, wait);
  return true;
}

// ---- the spoken count of a show --------------------------------------------

QByteArray LoadCadence(const std::vector<words::CadencePiece>& pieces, int languageIndex) {
  constexpr int kPauseMs = 150;
  if (!words::Language::IsValidIndex(languageIndex)) return {};
  const words::Language language = words::Language::FromIndex(languageIndex);
  ::ruzaduvo::packs::PackFolders folders;
  folders.moreDirs = Folders();
  const ::ruzaduvo::packs::PackReader pack(folders, QStringLiteral("MoxCVoice3.dll"));
  if (!pack.IsOpen()) return {};
  assets::Wave joined;
  joined.rate = 0;  // taken from the first recording
  int pendingPauseMs = 0;
  for (const words::CadencePiece& piece : pieces) {
    if (piece.id.empty()) {
      if (joined.rate > 0) pendingPauseMs += kPauseMs;
      continue;
    }
    assets::Wave clip =
        assets::ReadWav(pack.Data(QString::fromStdString(words::CadenceResourceName(piece.id, language))));
    if (clip.samples.empty() || clip.rate < 8000 || clip.rate > 96000) return {};
    if (joined.rate == 0) joined.rate = clip.rate;
    if (clip.rate != joined.rate) clip = assets::Resample(clip, joined.rate);
    joined.samples.insert(joined.samples.end(), size_t(qint64(joined.rate) * pendingPauseMs / 1000), 0.0f);
    pendingPauseMs = 0;
    joined.samples.insert(joined.samples.end(), clip.samples.begin(), clip.samples.end());
  }
  if (joined.samples.empty()) return {};
  return assets::WavBytes(joined);
}

bool SpeakCadence(const std::vector<words::CadencePiece>& pieces, int languageIndex, bool wait) {
  const QByteArray wav = LoadCadence(pieces, languageIndex);
  if (wav.isEmpty()) return false;
  PlayWave(wav, wait);
  return true;
}

}  // namespace ruzaduvo::table
