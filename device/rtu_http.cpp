#include "device/rtu_http.h"

std::shared_ptr<RtuHttp> make_rtu_http() { return std::make_shared<RtuHttp>(); }
