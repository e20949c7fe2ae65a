#include "mp3_render.h"

#include <fluidsynth.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ruzaduvo::assets {

QByteArray RenderSong(const QByteArray& midi, double seconds, const QString& soundFont, QString* error) {
  // FluidSynth's own messages would only repeat what the result says.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kMusicRate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = nullptr;
  std::vector<float> samples;
  if (!synth || fluid_synth_sfload(synth, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
    *error = "cannot load the sound font " + soundFont;
  } else if (!(player = new_fluid_player(synth)) || fluid_player_add_mem(player, midi.constData(), midi.size()) != FLUID_OK ||
             fluid_player_play(player) != FLUID_OK) {
    *error = "FluidSynth does not take the song";
  } else {
    const int block = 1024;
    // The player lingers a while after the last event; the song's own end is known.
    const size_t limit = size_t(seconds * kMusicRate) * 2;
    std::vector<float> buffer(block * 2);
    auto render = [&] {
      fluid_synth_write_float(synth, block, buffer.data(), 0, 2, buffer.data(), 1, 2);
      samples.insert(samples.end(), buffer.begin(), buffer.end());
    };
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && samples.size() < limit) render();
    for (int done = 0; done < kRingSeconds * kMusicRate; done += block) render();  // the reverb rings out
  }
  if (player) delete_fluid_player(player);
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (samples.empty()) {
    if (error->isEmpty()) *error = "FluidSynth gave no sound";
    return {};
  }
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const float gain = peak > 0 ? std::min(0.89f / peak, 8.0f) : 1.0f;
  const size_t frames = samples.size() / 2, fade = std::min<size_t>(frames, kMusicRate);
  QByteArray pcm(qsizetype(samples.size() * 2), Qt::Uninitialized);
  auto* out = reinterpret_cast<uchar*>(pcm.data());
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t frame = i / 2;
    const float tail = frame + fade >= frames ? float(frames - frame) / float(fade) : 1.0f;
    const auto value = qint16(std::lround(std::clamp(samples[i] * gain * tail, -1.0f, 1.0f) * 32767.0f));
    out[2 * i] = uchar(value & 0xFF);
    out[2 * i + 1] = uchar((value >> 8) & 0xFF);
  }
  return pcm;
}

Mp3Encoder::~Mp3Encoder() {
  QString ignored;
  WaitAll(&ignored);
}

bool Mp3Encoder::Start(const QString& pcmFile, const QString& mp3File, const Mp3Tags& tags, QString* error) {
  while (running_.size() >= parallel_) {
    auto job = running_.takeFirst();
    if (!Finish(*job, error)) return false;
  }
  auto job = std::make_shared<Job>();
  job->process = std::make_unique<QProcess>();
  job->pcmFile = pcmFile;
  job->mp3File = mp3File;
  job->process->setProcessChannelMode(QProcess::MergedChannels);
  job->process->start(lame_, {"--quiet", "-r", "-s", "44.1", "--bitwidth", "16", "--signed", "--little-endian",
                              "-m", "j", "-b", "112", "-q", "5", "--tt", tags.title, "--ta", tags.artist, "--tl",
                              tags.album, "--tc", tags.comment, pcmFile, mp3File});
  if (!job->process->waitForStarted(10000)) {
    *error = "cannot run " + lame_;
    return false;
  }
  running_.append(job);
  return true;
}

bool Mp3Encoder::Finish(Job& job, QString* error) {
  QProcess& p = *job.process;
  const bool ok = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  QFile::remove(job.pcmFile);
  if (!ok) *error = "lame failed on " + job.mp3File + ": " + QString::fromLocal8Bit(p.readAll());
  return ok;
}

bool Mp3Encoder::WaitAll(QString* error) {
  bool ok = true;
  while (!running_.isEmpty()) {
    auto job = running_.takeFirst();
    ok = Finish(*job, error) && ok;
  }
  return ok;
}

}  // namespace ruzaduvo::assets
