// One stream, served by an HTTP server in the test from audio made in the
// test, played into GStreamer's fake sink: no sound device is needed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "extras/radio/radio_stream.h"
#include "radio_test_files.h"

namespace ruzaduvo::radio {
namespace {

constexpr int kRate = 22050;

// A mono 16-bit WAV of a 440 Hz tone.
QByteArray Wave(double seconds) {
  const int samples = int(kRate * seconds);
  QByteArray data(samples * 2, '\0');
  for (int i = 0; i < samples; ++i)
    qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / kRate)), data.data() + 2 * i);
  QByteArray wav;
  QDataStream out(&wav, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + data.size());
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
  out.writeRawData("data", 4);
  out << quint32(data.size());
  out.writeRawData(data.constData(), int(data.size()));
  return wav;
}

// The same tone as MP3, when the lame encoder is installed.
std::optional<QByteArray> Mp3(double seconds) {
  const QString lame = QStandardPaths::findExecutable("lame");
  if (lame.isEmpty()) return std::nullopt;
  QTemporaryDir dir;
  QFile wav(dir.filePath("tone.wav"));
  if (!wav.open(QIODevice::WriteOnly) || wav.write(Wave(seconds)) < 0) return std::nullopt;
  wav.close();
  if (QProcess::execute(lame, {"--quiet", "-b", "64", wav.fileName(), dir.filePath("tone.mp3")}) != 0)
    return std::nullopt;
  QFile mp3(dir.filePath("tone.mp3"));
  if (!mp3.open(QIODevice::ReadOnly)) return std::nullopt;
  return mp3.readAll();
}

// Answers every request with the same body, as a plain HTTP/1.0 server.
class AudioServer {
 public:
  AudioServer(QByteArray body, QByteArray type) : body_(std::move(body)), type_(std::move(type)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          if (!request_.contains("\r\n\r\n")) return;
          request_.clear();
          socket->write("HTTP/1.0 200 OK\r\nContent-Type: " + type_ + "\r\nContent-Length: " +
                        QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n");
          socket->write(body_);
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    server_.listen(QHostAddress::LocalHost);
  }
  QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/stream").arg(server_.serverPort())); }

 private:
  QTcpServer server_;
  QByteArray body_, type_, request_;
};

struct Format {
  const char* name;
  const char* type;
};

void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

class RadioStreamTest : public ::testing::TestWithParam<Format> {
 protected:
  static void SetUpTestSuite() { test::UseSilentAudio(); }

  std::optional<QByteArray> Audio(double seconds) const {
    if (std::string_view(GetParam().name) == "mp3") return Mp3(seconds);
    return Wave(seconds);
  }
};

TEST_P(RadioStreamTest, PlaysAndItsPositionAdvances) {
  const auto audio = Audio(4);
  if (!audio) GTEST_SKIP() << "no MP3 encoder";
  AudioServer server(*audio, GetParam().type);
  RadioStream stream(server.Url());
  stream.SetVolume(30);
  EXPECT_EQ(stream.PositionMs(), 0);
  stream.Play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stream.PositionMs() >= 500 || stream.Failed(); }, 30000));
  EXPECT_FALSE(stream.Failed());
  EXPECT_TRUE(stream.Playing());
  EXPECT_GT(stream.LengthMs(), 0);
  stream.Stop();
  EXPECT_FALSE(stream.Playing());
  EXPECT_GE(stream.PositionMs(), 500);  // a stop keeps the place
}

TEST_P(RadioStreamTest, ReachesTheEndOfAShortTrack) {
  const auto audio = Audio(1);
  if (!audio) GTEST_SKIP() << "no MP3 encoder";
  AudioServer server(*audio, GetParam().type);
  RadioStream stream(server.Url());
  QSignalSpy ended(&stream, &RadioStream::Ended);
  stream.Play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() > 0 || stream.Failed(); }, 30000));
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_GT(stream.LengthMs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, RadioStreamTest,
                         ::testing::Values(Format{"wav", "audio/wav"}, Format{"mp3", "audio/mpeg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadioStreamFailure, AnAddressNobodyAnswersFailsSilently) {
  test::UseSilentAudio();
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 port = closed.serverPort();
  closed.close();  // the port is now refused
  auto stream = std::make_unique<RadioStream>(QUrl(QStringLiteral("http://127.0.0.1:%1/none").arg(port)));
  stream->SetVolume(100);
  stream->Play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stream->Failed(); }, 30000));
  EXPECT_FALSE(stream->Playing());
  EXPECT_EQ(stream->PositionMs(), 0);
  stream->Stop();
  stream->Play();
  stream.reset();
}

TEST(RadioStreamFailure, DataThatIsNoAudioFails) {
  test::UseSilentAudio();
  AudioServer server(QByteArray(20000, 'x'), "audio/mpeg");
  RadioStream stream(server.Url());
  stream.Play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stream.Failed(); }, 30000));
  EXPECT_FALSE(stream.Playing());
}

}  // namespace
}  // namespace ruzaduvo::radio
