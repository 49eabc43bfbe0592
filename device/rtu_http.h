#pragma once
// The program's one HTTP client, shared by every REST and ThingsBoard command.

#include <memory>

struct RtuHttp {};

// Throws std::runtime_error when the client cannot be built.
std::shared_ptr<RtuHttp> make_rtu_http();
