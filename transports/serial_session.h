#pragma once
// A Modbus RTU client for one unit on a serial port that it owns. Its calls
// block: run them through blocking().

#include "transports/serial_port.h"

#include <chrono>
#include <memory>
#include <string>

typedef struct _modbus modbus_t;

class SerialSession {
 public:
  struct Opened {
    std::shared_ptr<SerialSession> session;
    std::string error;  // the command's whole error text when there is no session
  };
  // Opens the port, attaches the client and proves with one read of input
  // register 0, answered within `probe_timeout`, that a device is there.
  static Opened open(const std::string& path, std::uint32_t baud, std::uint8_t parity, std::uint8_t unit,
                     std::chrono::milliseconds probe_timeout);

  SerialSession(SerialPort port, modbus_t* client) : port_(std::move(port)), client_(client) {}
  ~SerialSession();
  SerialSession(const SerialSession&) = delete;
  SerialSession& operator=(const SerialSession&) = delete;

 private:
  SerialPort port_;
  modbus_t* client_;
};
