/*
 * Drives serial_connect and serial_disconnect against an rtu_test::Responder device on a
 * pseudo-terminal. The tests check the probe frame, the line settings and the error texts, and
 * check that the port is released after every failure or disconnect. Each test gets a fresh
 * fixture whose TestRuntime runs the coroutine to completion.
 */
#include "transports/serial_commands.h"

#include "transports/serial_port.h"
#include "transports/serial_state.h"
#include "transports/test_runtime.h"
#include "transports/testing/rtu_responder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using rtu_test::Responder;

struct LineCase {
  std::uint32_t baud;
  std::uint8_t parity;
  std::uint8_t unit;
};

class SerialConnect : public ::testing::Test {
 protected:
  // The defaults are 9600 baud, parity code 0 (none) and unit 1.
  Reply connect(const std::string& port, std::uint32_t baud = 9600, std::uint8_t parity = 0, std::uint8_t unit = 1) {
    return runtime.run(serial_connect(state, port, baud, parity, unit));
  }
  // Whether another program could take the port now.
  static bool port_free(const std::string& port) {
    // The trial port is destroyed at the end of the expression, so the check itself holds nothing.
    return open_serial_port(port, 9600, SerialParity::none).port.fd() >= 0;
  }

  TestRuntime runtime;
  SerialState state;
};

TEST_F(SerialConnect, ProbesInputRegisterZeroWithTheLineSettingsAsked) {
  // Rates outside the standard list reach the line unchanged; parity codes other than 1 and 2 mean none.
  const LineCase cases[] = {{9600, 0, 1}, {250000, 3, 17}, {12345, 255, 247}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.baud << " baud, parity " << int(c.parity));
    Responder device(Responder::Mode::answer);
    Reply reply = connect(device.path(), c.baud, c.parity, c.unit);
    ASSERT_TRUE(reply.is_ok()) << reply.error();
    EXPECT_EQ(reply.value(), nullptr);

    ASSERT_EQ(device.requests().size(), 1u);
    // The probe frame is the unit, function 4 (read input registers), start 0 and count 1,
    // followed by the CRC.
    EXPECT_EQ(device.requests()[0], rtu_test::with_crc({static_cast<char>(c.unit), 4, 0, 0, 0, 1}));
    termios2 line = device.line();
    EXPECT_EQ(line.c_ospeed, c.baud);
    // Under this mask only CS8 remains: no parity bit, one stop bit and no hardware flow control.
    EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS), tcflag_t(CS8));
    EXPECT_EQ(line.c_iflag & INPCK, 0u) << "no parity check";
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);

    EXPECT_FALSE(port_free(device.path())) << "the session holds the port";
    EXPECT_TRUE(device.exclusive());
    // Disconnecting inside the loop lets each case start without a session.
    ASSERT_TRUE(runtime.run(serial_disconnect(state)).is_ok());
    EXPECT_TRUE(port_free(device.path())) << "disconnect closes the port";
    EXPECT_FALSE(device.exclusive()) << "others may open the port again";
  }
}

TEST_F(SerialConnect, ParityTheDriverDropsIsRefused) {
  // A pseudo-terminal clears PARENB whatever is asked: asking for even or odd
  // must not pass unnoticed. It keeps PARODD and the input parity check,
  // which show the parity the opener set on the line: 1 even, 2 odd.
  const std::pair<std::uint8_t, tcflag_t> parities[] = {{1, 0}, {2, PARODD}};
  for (auto [parity, odd] : parities) {
    SCOPED_TRACE(int(parity));
    Responder device(Responder::Mode::answer);
    EXPECT_EQ(connect(device.path(), 9600, parity).error(),
              "No se pudo abrir el puerto " + device.path() + ": Settings did not apply correctly");
    termios2 line = device.line();
    // PARENB is left out of the mask because the pseudo-terminal clears it.
    EXPECT_EQ(line.c_cflag & (CSIZE | PARODD | CSTOPB | CRTSCTS), CS8 | odd);
    EXPECT_EQ(line.c_iflag & INPCK, tcflag_t(INPCK));
    // No probe is sent when the settings check fails.
    EXPECT_TRUE(device.requests().empty());
    EXPECT_TRUE(port_free(device.path()));
    EXPECT_FALSE(device.exclusive());
  }
}

TEST_F(SerialConnect, SilentLineTimesOutAfterTheProbeTimeOutAndThePreviousSessionIsGone) {
  // The default of 3 s is cut to 600 ms to keep the test short.
  EXPECT_EQ(state.probe_timeout, std::chrono::seconds(3));
  state.probe_timeout = std::chrono::milliseconds(600);
  Responder first(Responder::Mode::answer);
  // This session must be closed by the next connect, even though that connect fails.
  ASSERT_TRUE(connect(first.path()).is_ok());
  Responder silent(Responder::Mode::silent);

  auto started = std::chrono::steady_clock::now();
  Reply reply = connect(silent.path());
  auto elapsed = std::chrono::steady_clock::now() - started;

  EXPECT_EQ(reply.error(), "Timeout: el puerto abrió pero no hay un equipo Halvin respondiendo");
  // The lower bound allows 20 ms of timer slack; the upper bound stays far below the 3 s default,
  // which shows the shortened time-out is the one used.
  EXPECT_GE(elapsed, std::chrono::milliseconds(580));
  EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
  // A single probe, with no retries.
  EXPECT_EQ(silent.requests().size(), 1u);
  EXPECT_TRUE(port_free(first.path()));
  EXPECT_TRUE(port_free(silent.path()));
}

TEST_F(SerialConnect, ProbeFailuresAreTold) {
  struct Case {
    Responder::Mode mode;
    std::uint8_t exception;
    const char* expected;
  } cases[] = {
      {Responder::Mode::exception, 2, "El equipo respondió con un error Modbus: Illegal data address"},
      {Responder::Mode::exception, 7, "El equipo respondió con un error Modbus: Custom"},
      {Responder::Mode::exception, 0x20, "El equipo respondió con un error Modbus: Custom"},
      {Responder::Mode::bad_crc, 0, "Error de comunicación serie: Invalid CRC"},
  };
  // The text for each exception code comes from the session code; codes 7 and 0x20 give the same
  // text.
  for (const auto& c : cases) {
    Responder device(c.mode, c.exception);
    EXPECT_EQ(connect(device.path()).error(), c.expected);
    EXPECT_TRUE(port_free(device.path()));
    EXPECT_FALSE(device.exclusive());
  }
}

TEST_F(SerialConnect, ReplyCountsAsLongAsItEndsWithinTheProbeTimeOut) {
  // The time-out covers the whole reply: a pause between its bytes is no failure of its own.
  state.probe_timeout = std::chrono::milliseconds(1200);
  // A 400 ms pause inside a 1200 ms time-out.
  Responder paused(Responder::Mode::answer);
  paused.pause_mid_reply(std::chrono::milliseconds(400));
  Reply reply = connect(paused.path());
  EXPECT_TRUE(reply.is_ok()) << reply.error();

  Responder late(Responder::Mode::answer);
  // An 1800 ms pause passes the 1200 ms time-out, and the failure follows the time-out, not the
  // pause.
  late.pause_mid_reply(std::chrono::milliseconds(1800));
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(connect(late.path()).error(), "Timeout: el puerto abrió pero no hay un equipo Halvin respondiendo");
  auto elapsed = std::chrono::steady_clock::now() - started;
  EXPECT_GE(elapsed, std::chrono::milliseconds(1180));
  EXPECT_LT(elapsed, std::chrono::milliseconds(2700));
}

TEST_F(SerialConnect, MissingDeviceGivesTheSystemText) {
  EXPECT_EQ(connect("/dev/tamvik-no-such-tty").error(),
            "No se pudo abrir el puerto /dev/tamvik-no-such-tty: No such file or directory");
}

TEST_F(SerialConnect, PortHeldByAnotherOpenerIsRefused) {
  Responder device(Responder::Mode::answer);
  // The other opener finds exclusive mode off, so it sets the mode and owns it, and it also holds
  // the flock that refuses the connect.
  auto other = open_serial_port(device.path(), 9600, SerialParity::none);
  ASSERT_GE(other.port.fd(), 0) << other.error;
  EXPECT_EQ(connect(device.path()).error(),
            "No se pudo abrir el puerto " + device.path() + ": Unable to acquire exclusive lock on serial port");
  EXPECT_TRUE(device.requests().empty());
  // The failed connect found the mode already set and so did not own it; closing it leaves the
  // mode in place.
  EXPECT_TRUE(device.exclusive()) << "the other opener's exclusive mode stays";
}

TEST_F(SerialConnect, DisconnectWithoutSessionAnswersNull) {
  // With no session, disconnect still succeeds and its value is null.
  Reply reply = runtime.run(serial_disconnect(state));
  ASSERT_TRUE(reply.is_ok());
  EXPECT_EQ(reply.value(), nullptr);
}

}  // namespace
