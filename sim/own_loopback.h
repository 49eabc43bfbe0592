#pragma once
// For tests: loopback addresses of the test process's own, so that two runs
// of the suites on one machine (or two tests at once) never meet on an
// address or port.

#include <cstdint>
#include <initializer_list>
#include <string>

// The address for `name`: drawn at random from 127.0.0.0/8 (outside
// 127.0.0.0/16) on first use and checked free by binding each of `ports` on
// it; the same name gives the same address for the rest of the process.
// Throws std::runtime_error when no free address turns up.
const std::string& own_loopback(const std::string& name = "device",
                                std::initializer_list<std::uint16_t> ports = {80, 502});
