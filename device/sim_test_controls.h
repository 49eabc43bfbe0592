#pragma once
// For tests: the simulated device's Modbus and firmware-download controls
// (/__sim/modbus/..., /__sim/firmware), which SimDevice does not wrap.

#include "app/reply.h"
#include "sim/sim_device.h"

#include <curl/curl.h>

#include <stdexcept>
#include <string>

inline Json sim_control(const SimDevice& sim, const char* method, const std::string& path,
                        const Json& body = Json::object()) {
  std::string url = "http://" + sim.address() + path, text = body.dump(), reply;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, text.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
  });
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) throw std::runtime_error(path + ": " + curl_easy_strerror(code));
  return Json::parse(reply);
}

inline Json modbus_requests(const SimDevice& sim) { return sim_control(sim, "GET", "/__sim/modbus/requests"); }
inline void modbus_behave(const SimDevice& sim, const Json& behaviour) {
  sim_control(sim, "POST", "/__sim/modbus/behaviour", behaviour);
}
inline Json firmware_downloads(const SimDevice& sim) { return sim_control(sim, "GET", "/__sim/firmware"); }
