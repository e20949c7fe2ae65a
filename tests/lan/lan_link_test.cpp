// The LAN connection on 127.0.0.1: the first guest takes part, later ones
// are turned away, errors and closes become signals.
#include "lan/lan_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace ruzaduvo::lan {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(LanLink, AGuestConnectsAndBothSidesReadWhatTheOtherSends) {
  LanLink host(Role::Host), guest(Role::Guest);
  ASSERT_TRUE(host.Listen(0));
  QByteArray atHost, atGuest;
  bool connected = false;
  QObject::connect(&host, &LanLink::BytesArrived, [&](const QByteArray& b) { atHost += b; });
  QObject::connect(&guest, &LanLink::BytesArrived, [&](const QByteArray& b) { atGuest += b; });
  QObject::connect(&guest, &LanLink::Connected, [&] {
    connected = true;
    guest.SendToPeer(GuestHello("Ann"));
  });
  guest.Connect("127.0.0.1", host.Port());
  ASSERT_TRUE(WaitFor([&] { return atHost.size() >= 35; }));
  EXPECT_TRUE(connected);
  EXPECT_EQ(atHost.toStdString(), GuestHello("Ann"));
  host.SendToPeer("hhd0\xE8" "1");
  ASSERT_TRUE(WaitFor([&] { return atGuest.size() >= 6; }));
  EXPECT_EQ(atGuest.toStdString(), "hhd0\xE8" "1");

  // A second guest is turned away; the first stays.
  LanLink intruder(Role::Guest);
  bool intruderGone = false;
  QObject::connect(&intruder, &LanLink::PeerClosed, [&] { intruderGone = true; });
  QObject::connect(&intruder, &LanLink::Failed, [&] { intruderGone = true; });
  intruder.Connect("127.0.0.1", host.Port());
  EXPECT_TRUE(WaitFor([&] { return intruderGone; }));
  EXPECT_TRUE(host.HasPeer());

  // The host leaves: the guest hears of it.
  bool closed = false;
  QObject::connect(&guest, &LanLink::PeerClosed, [&] { closed = true; });
  host.Close();
  EXPECT_TRUE(WaitFor([&] { return closed; }));
}

TEST(LanLink, NoHostIsAFailureNotACrash) {
  LanLink probe(Role::Host);
  ASSERT_TRUE(probe.Listen(0));
  const quint16 port = probe.Port();
  probe.Close();  // the port is free again: nobody listens there
  LanLink guest(Role::Guest);
  bool failed = false;
  QObject::connect(&guest, &LanLink::Failed, [&] { failed = true; });
  guest.Connect("127.0.0.1", port);
  EXPECT_TRUE(WaitFor([&] { return failed; }));
  guest.SendToPeer("hbegin");  // nobody to send to: nothing happens
  EXPECT_FALSE(guest.HasPeer());
}

}  // namespace
}  // namespace ruzaduvo::lan

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
