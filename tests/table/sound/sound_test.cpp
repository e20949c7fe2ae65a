// The effects are clean waves, the melody renders, the voice pack holds every
// card and every piece of a show's spoken count in every language, and nothing
// hangs or crashes without a sound card.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

#include "assets/sounds/own_sounds.h"
#include "assets/sounds/wave.h"
#include "engine/card.h"
#include "table/sound/show_count_voice.h"
#include "table/sound/sound.h"
#include "words/show_cadence.h"

namespace {

using ruzaduvo::engine::CardCode;
namespace sound = ruzaduvo::table;
namespace eng = ruzaduvo::engine;

// Names of the effects bundled under ":/own/"; the same list drives the wave checks and the timing
// test without a sound card.
const char* const kEffects[] = {"WTasoKo", "WHodBer", "WHodsDo", "WPlMore", "WDiPass", "WPrik_1", "WPrik_2",
                                "WHodOtb", "WKoGood", "WKoBads", "WKoGutX", "WFiBads", "WFiBest", "WFiGood",
                                "WToMenK", "WWrongs", "WOpenFo", "STimerA", "STimerB"};

class Sound : public ::testing::Test {
 protected:
  // Creates a QCoreApplication only if none exists yet. argc and argv are static because
  // QCoreApplication keeps references to them for its whole life. Own sounds are initialised
  // before any test reads ":/own/" resources.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "sound_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    ruzaduvo::assets::InitOwnSounds();
  }
  // Restores the global state a test may change, so the next test does not start with sound
  // switched off or music running.
  void TearDown() override {
    sound::SetSoundSwitch(true);
    sound::Music(false);
  }
};

// An unreadable path gives an empty array, so a missing resource fails at the size check in
// ExpectPcm16Mono instead of crashing.
QByteArray Resource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the header fields directly so the check does not rely on the reader
// under test elsewhere.
void ExpectPcm16Mono(const QByteArray& bytes) {
  // Expects the plain 44-byte header: format tag at 20, channels at 22, bits at 34, the "data" tag
  // at 36 and its size at 40.
  ASSERT_GE(bytes.size(), 44);
  EXPECT_TRUE(bytes.startsWith("RIFF"));
  EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  EXPECT_EQ(qFromLittleEndian<quint16>(p + 20), 1);   // PCM
  EXPECT_EQ(qFromLittleEndian<quint16>(p + 22), 1);   // mono
  EXPECT_EQ(qFromLittleEndian<quint16>(p + 34), 16);  // bits
  EXPECT_EQ(bytes.mid(36, 4), QByteArray("data"));
  // The data chunk must fill exactly the rest of the file; for example, a 1044-byte file must
  // declare 1000 data bytes.
  EXPECT_EQ(qFromLittleEndian<quint32>(p + 40), quint32(bytes.size() - 44));
}

TEST_F(Sound, EffectsAreCleanShortWaves) {
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    const QByteArray bytes = Resource(QString(":/own/") + name);
    ExpectPcm16Mono(bytes);
    ruzaduvo::assets::Wave wave = ruzaduvo::assets::ReadWav(bytes);
    ASSERT_GT(wave.rate, 0);
    // For example, 4410 samples at 22050 Hz give 0.2 s, which lies inside the allowed 0.05 to 2 s.
    const double seconds = double(wave.samples.size()) / wave.rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 2.0);
    float peak = 0;
    for (float s : wave.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.95f);  // headroom, no clipping
    // No click: the ends are silent and the first and last millisecond fade.
    const size_t edge = size_t(wave.rate / 1000);
    // The three outermost samples at each end must be near zero, and every sample in the first and
    // last millisecond must stay under half the peak.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_LT(std::abs(wave.samples[i]), 0.01f);
      EXPECT_LT(std::abs(wave.samples[wave.samples.size() - 1 - i]), 0.01f);
    }
    for (size_t i = 0; i < edge; ++i) {
      EXPECT_LT(std::abs(wave.samples[i]), 0.5f * peak);
      EXPECT_LT(std::abs(wave.samples[wave.samples.size() - 1 - i]), 0.5f * peak);
    }
  }
}

TEST_F(Sound, MelodyIsAStandardMidiFileThatRenders) {
  const QByteArray song = Resource(":/own/MidiSong");
  ASSERT_TRUE(song.startsWith("MThd"));
  // Byte 9 is the low byte of the big-endian format field at bytes 8 and 9 of the MThd header.
  EXPECT_EQ(song.at(9), 1);  // format 1
  EXPECT_GE(song.count("MTrk"), 2);

  QTemporaryDir dir;
  const QString file = dir.filePath("song.mid");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // RenderMidi takes a file path, so the resource is first written to a temporary file.
  out.write(song);
  out.close();
  const QString font = sound::SoundFontFile();
  // The test is skipped, not failed, when SoundFontFile finds no font.
  if (font.isEmpty()) GTEST_SKIP() << "no General MIDI sound font installed";
  const int rate = 11025;
  const QByteArray pcm = sound::RenderMidi(file, font, rate);
  // Four bytes per frame, that is 16-bit stereo: 441000 bytes at 11025 Hz make 10 s.
  const double seconds = double(pcm.size()) / 4 / rate;
  EXPECT_GT(seconds, 30.0);
  EXPECT_LT(seconds, 120.0);
  const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
  int loud = 0;
  // Scans every 16-bit value of both channels for the largest magnitude.
  for (qsizetype i = 0; i < pcm.size() / 2; ++i) loud = std::max(loud, std::abs(int(samples[i])));
  EXPECT_GT(loud, 3000);
  EXPECT_EQ(samples[pcm.size() / 2 - 1], 0);  // faded out at the end

  // Damaged input gives nothing, not a crash.
  QFile bad(dir.filePath("bad.mid"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("MThd garbage");
  bad.close();
  // A damaged header must give less than three seconds of audio (4 × rate × 3 bytes) instead of
  // crashing; a missing file must give nothing.
  EXPECT_TRUE(sound::RenderMidi(bad.fileName(), font, rate, 5).size() < 4 * rate * 3);
  EXPECT_TRUE(sound::RenderMidi(dir.filePath("missing.mid"), font, rate).isEmpty());
}

TEST_F(Sound, VoiceResourceNames) {
  struct Case {
    CardCode card;
    int language;
    const char* name;
  } cases[] = {
      {{eng::kRankJack, eng::kSuitDiamonds}, 1, "Bu2JVoiceRus"},
      {{'2', eng::kSuitHearts}, 0, "Ch02VoiceEng"},
      {{eng::kRankTen, eng::kSuitClubs}, 7, "Kr10VoiceCze"},
      {{eng::kRankAce, eng::kSuitSpades}, 8, "Pi5AVoiceJap"},
      {{eng::kRankQueen, eng::kSuitHearts}, 9, "Ch3QVoiceKor"},
      {{eng::kRankKing, eng::kSuitClubs}, 5, "Kr4KVoiceChi"},
      {{'j', '1'}, 0, "XJBlVoiceEng"},
      {{'j', '2'}, 2, "XJRdVoiceDeu"},
      {{'j', '3'}, 3, "XJBkVoiceFra"},
      {{'#', '#'}, 0, ""},
      {{'1', 'x'}, 0, ""},
      {{'2', eng::kSuitHearts}, 10, ""},
      {{'2', eng::kSuitHearts}, -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sound::VoiceResourceName(c.card, c.language).toStdString(), c.name);
}

#ifdef RUZADUVO_TEST_HAVE_VOICE_PACK
TEST_F(Sound, VoicePackSpeaksEveryCardInEveryLanguage) {
  sound::SetPackFolders({QStringLiteral(RUZADUVO_TEST_PACK_DIR)});
  const QString pack = QStringLiteral(RUZADUVO_TEST_PACK_DIR "/MoxCVoice3.dll");
  // Mounts the pack's resources under "/pack", so ":/pack/<name>" reads from it.
  ASSERT_TRUE(QResource::registerResource(pack, "/pack"));
  // Every card, numbered 1..kDeckSize through CardFromNumber, in each of the ten languages.
  for (int language = 0; language < 10; ++language)
    for (int n = 1; n <= eng::kDeckSize; ++n) {
      const QString name = sound::VoiceResourceName(eng::CardFromNumber(n), language);
      SCOPED_TRACE(name.toStdString());
      const QByteArray bytes = Resource(":/pack/" + name);
      ExpectPcm16Mono(bytes);
      const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
      // Data bytes divided by 2 bytes per mono sample, then by the sample rate stored at offset
      // 24.
      const double seconds = double(bytes.size() - 44) / 2 / qFromLittleEndian<quint32>(p + 24);
      EXPECT_GT(seconds, 0.25);
      EXPECT_LT(seconds, 4.0);
    }
  ASSERT_TRUE(QResource::unregisterResource(pack, "/pack"));
  // The pack is closed again after every spoken card.
  EXPECT_TRUE(sound::SpeakCard(eng::CardFromNumber(7), 1, true));
  EXPECT_FALSE(QFile::exists(":/pack/Ch02VoiceEng"));
  EXPECT_FALSE(sound::LoadVoice(eng::CardFromNumber(52), 9).isEmpty());
}
#endif

#ifdef RUZADUVO_TEST_HAVE_VOICE_PACK
// The shows of the table said in English, German and Russian: every piece is
// recorded in the pack, and the joined count is the recordings one after
// another with a short silence for each pause.
TEST_F(Sound, VoicePackSpeaksTheCountOfAShow) {
  namespace words = ruzaduvo::words;
  sound::SetPackFolders({QStringLiteral(RUZADUVO_TEST_PACK_DIR)});
  const QString pack = QStringLiteral(RUZADUVO_TEST_PACK_DIR "/MoxCVoice3.dll");
  // Fills indices 1..7 of the breakdown with the listed points and leaves index 0 as constructed.
  const auto breakdown = [](std::initializer_list<int> points) {
    eng::ShowBreakdown b;
    int i = 1;
    for (int p : points) b[i++] = std::uint8_t(p);
    return b;
  };
  const struct {
    const char* what;
    eng::ShowBreakdown show;
  } shows[] = {
      {"nineteen", breakdown({0, 0, 0, 0, 0, 0, 0})},
      {"fifteen two and a pair", breakdown({2, 2, 0, 0, 0, 0, 0})},
      {"a double run of three", breakdown({4, 2, 0, 0, 6, 0, 0})},
      {"a run of four and a flush", breakdown({0, 0, 0, 0, 4, 4, 0})},
      {"his nob", breakdown({2, 0, 0, 0, 0, 0, 1})},
  };
  for (const words::Language language : {words::kEnglish, words::kGerman, words::kRussian}) {
    for (const auto& show : shows) {
      SCOPED_TRACE(std::string(show.what) + " " + std::to_string(language.Index()));
      // A piece with an empty id is a pause; every other piece names a recording.
      const std::vector<words::CadencePiece> pieces = words::SpokenCadence(show.show, language);
      // Mounted only to read the pieces directly, then unmounted before LoadCadence, which has to
      // open the pack on its own.
      ASSERT_TRUE(QResource::registerResource(pack, "/pack"));
      size_t samples = 0;
      int pauses = 0, rate = 0;
      for (const words::CadencePiece& piece : pieces) {
        if (piece.id.empty()) {
          // A pause counts only after some samples exist, so leading pauses are expected to add no
          // silence.
          pauses += samples > 0;
          continue;
        }
        const QString name = QString::fromStdString(words::CadenceResourceName(piece.id, language));
        const QByteArray bytes = Resource(":/pack/" + name);
        SCOPED_TRACE(name.toStdString());
        ExpectPcm16Mono(bytes);
        const ruzaduvo::assets::Wave clip = ruzaduvo::assets::ReadWav(bytes);
        ASSERT_FALSE(clip.samples.empty());
        if (rate == 0) rate = clip.rate;
        EXPECT_EQ(clip.rate, rate);
        samples += clip.samples.size();
      }
      ASSERT_TRUE(QResource::unregisterResource(pack, "/pack"));
      const QByteArray joined = sound::LoadCadence(pieces, language.Index());
      ExpectPcm16Mono(joined);
      const ruzaduvo::assets::Wave wave = ruzaduvo::assets::ReadWav(joined);
      EXPECT_EQ(wave.rate, rate);
      // Each counted pause adds 150 ms of silence; at 22050 Hz that is 22050 × 150 / 1000 = 3307
      // samples after integer division.
      EXPECT_EQ(wave.samples.size(), samples + size_t(pauses) * size_t(rate * 150 / 1000));
      EXPECT_TRUE(sound::SpeakCadence(pieces, language.Index(), false));
    }
  }
  // Every piece of every language is in the pack.
  ASSERT_TRUE(QResource::registerResource(pack, "/pack"));
  // CadenceVocabulary lists the pieces of a language; each of the ten languages must have all of
  // them in the pack.
  for (int index = 0; index < 10; ++index) {
    const words::Language language = words::Language::FromIndex(index);
    for (const words::CadencePiece& piece : words::CadenceVocabulary(language)) {
      const std::string name = words::CadenceResourceName(piece.id, language);
      EXPECT_TRUE(QFile::exists(QString::fromStdString(":/pack/" + name))) << name;
    }
  }
  ASSERT_TRUE(QResource::unregisterResource(pack, "/pack"));

  // A piece the pack lacks (a number above 29) or a language outside 0..9
  // says nothing at all.
  const auto big = words::SpokenCadence(breakdown({16, 0, 0, 12, 4, 0, 0}), words::kEnglish);
  EXPECT_TRUE(sound::LoadCadence(big, 0).isEmpty());
  EXPECT_FALSE(sound::SpeakCadence(big, 0, true));
  const auto nob = words::SpokenCadence(breakdown({0, 0, 0, 0, 0, 0, 1}), words::kEnglish);
  EXPECT_FALSE(sound::LoadCadence(nob, 0).isEmpty());
  EXPECT_TRUE(sound::LoadCadence(nob, 10).isEmpty());
  // An empty list and a list holding only a pause give nothing either.
  EXPECT_TRUE(sound::LoadCadence({}, 0).isEmpty());
  EXPECT_TRUE(sound::LoadCadence({{"", ", "}}, 0).isEmpty());
}
#endif

// The pack folders are global state, so they are saved here and restored at the end.
TEST_F(Sound, MissingVoicePackIsSilentFalse) {
  QTemporaryDir empty;
  const QStringList before = sound::PackFolders();
  sound::SetPackFolders({empty.path()});
  EXPECT_FALSE(sound::SpeakCard(eng::CardFromNumber(1), 0, true));
  // A file of that name that is no pack is treated as missing too.
  QFile junk(empty.filePath("MoxCVoice3.dll"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a resource file");
  junk.close();
  EXPECT_FALSE(sound::SpeakCard(eng::CardFromNumber(1), 0, false));
  const auto count =
      ruzaduvo::words::SpokenCadence(eng::ShowBreakdown{{0, 2, 2, 0, 0, 0, 0, 0}}, ruzaduvo::words::kEnglish);
  EXPECT_FALSE(sound::SpeakCadence(count, 0, true));
  sound::SetPackFolders(before);
}

// The window's spoken count: said once, a moment after the show, only while
// the sound switch is on; a newer show replaces one not yet said.
TEST_F(Sound, ShowCountIsSaidAfterTheShowWhileSoundIsOn) {
  namespace words = ruzaduvo::words;
  // The speak hook is replaced, so the test records the pieces and language index that would be
  // spoken instead of playing them.
  sound::ShowCountVoice voice(20);
  std::vector<std::pair<std::vector<words::CadencePiece>, int>> said;
  voice.speak = [&](const std::vector<words::CadencePiece>& pieces, int language) {
    said.emplace_back(pieces, language);
    return true;
  };
  // Pumps the event loop in 10 ms slices until nothing is pending or 2 s have passed, so a delayed
  // count can fire.
  const auto settle = [&] {
    QElapsedTimer clock;
    clock.start();
    while (voice.Pending() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  const eng::ShowBreakdown pair{{0, 2, 2, 0, 0, 0, 0, 0}}, nob{{0, 0, 0, 0, 0, 0, 0, 1}};

  voice.Say(pair, words::kGerman);
  EXPECT_TRUE(voice.Pending());
  EXPECT_TRUE(said.empty());  // not before the show's effect
  settle();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].first, words::SpokenCadence(pair, words::kGerman));
  // The hook receives the language index, which is 2 for German.
  EXPECT_EQ(said[0].second, 2);

  // A second Say before the first is spoken replaces it, so only the Russian count is added.
  voice.Say(pair, words::kEnglish);
  voice.Say(nob, words::kRussian);
  settle();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1].first, words::SpokenCadence(nob, words::kRussian));

  // With the switch off, Say queues nothing at all.
  sound::SetSoundSwitch(false);
  voice.Say(pair, words::kEnglish);
  EXPECT_FALSE(voice.Pending());
  sound::SetSoundSwitch(true);
  voice.Say(pair, words::kEnglish);
  // A count queued while sound was on is dropped if the switch is off when it comes due; the total
  // stays at 2.
  sound::SetSoundSwitch(false);  // switched off before the count is said
  settle();
  voice.Say(nob, words::kEnglish);
  sound::SetSoundSwitch(true);
  // Cancel drops a queued count even after the switch is back on.
  voice.Cancel();
  settle();
  EXPECT_EQ(said.size(), 2u);
}

TEST_F(Sound, PlayingWithoutSoundCardReturnsPromptly) {
  QElapsedTimer clock;
  clock.start();
  for (const char* name : kEffects) {
    // Each effect is played with both flag values, then an unknown name and a play with the switch
    // off; none may throw or block.
    sound::PlayEffect(name, false);
    sound::PlayEffect(name, true);
  }
  sound::PlayEffect("NoSuchEffect", true);
  sound::SetSoundSwitch(false);
  sound::PlayEffect("WTasoKo", true);
  EXPECT_FALSE(sound::SoundSwitch());
  // The time limit is checked only when HaveAudioOutput reports no output.
  if (!sound::HaveAudioOutput()) {
    // Without an output nothing may wait for a sound to end.
    EXPECT_LT(clock.elapsed(), 5000);
  }
}

TEST_F(Sound, DamagedWavesAreRefused) {
  const QByteArray good = Resource(":/own/WHodsDo");
  // Refused inputs: an empty array, garbage, a header cut to 30 bytes, a RIFF header with a huge
  // size and a cut-off fmt chunk, and a good file whose format tag is changed to 3, which is not
  // integer PCM.
  const QByteArray cases[] = {QByteArray(), QByteArray("garbage"), good.left(30),
                              QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt \x10\0\0\0", 20),
                              QByteArray(good).replace(20, 2, QByteArray("\x03\x00", 2))};
  for (const QByteArray& bytes : cases) EXPECT_FALSE(sound::PlayWave(bytes, true));
  EXPECT_TRUE(sound::PlayWave(good, true));
  // A data chunk that claims more than the file holds plays what is there.
  QByteArray longer = good;
  // Raises the declared data size at bytes 40 and 41 far beyond what the file holds.
  longer[40] = char(0xF0);
  longer[41] = char(0xFF);
  EXPECT_TRUE(sound::PlayWave(longer, false));
}

TEST_F(Sound, MusicFileIsWrittenOnceAndDeleted) {
  QTemporaryDir temp;
  const QByteArray oldTemp = qgetenv("TMPDIR");
  // TMPDIR is redirected so that MusicFileName falls inside the temporary folder; it is restored
  // at the end.
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const QString file = sound::MusicFileName();
  EXPECT_EQ(QFileInfo(file).fileName(), "temp51_25.mid");
  EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
  // PrepareMusic copies ":/own/MidiSong" into that file.
  ASSERT_TRUE(sound::PrepareMusic());
  EXPECT_EQ(Resource(file), Resource(":/own/MidiSong"));
  // An existing file is left as it is.
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
  }
  // A second call does not overwrite the file, which the appended "x" shows.
  ASSERT_TRUE(sound::PrepareMusic());
  EXPECT_TRUE(Resource(file).endsWith("x"));
  sound::Music(true);
  if (!sound::HaveAudioOutput()) {
    EXPECT_FALSE(sound::MusicPlaying());
  }
  sound::Music(false);
  EXPECT_FALSE(sound::MusicPlaying());
  sound::DeleteMusicFile();
  EXPECT_FALSE(QFile::exists(file));
  sound::Music(true);  // no file: nothing happens
  EXPECT_FALSE(sound::MusicPlaying());

  // A file that cannot be written (a folder stands in its way) is reported.
  ASSERT_TRUE(QDir().mkpath(file));
  EXPECT_FALSE(sound::PrepareMusic());
  sound::Music(true);
  EXPECT_FALSE(sound::MusicPlaying());
  qputenv("TMPDIR", oldTemp);
}

}  // namespace
