// tamvik-ota-file-bench [RUNS] [BYTES]
// Times a firmware update from a file as the page starts it: the call's JSON
// text (the image as an array of numbers) through the argument reader and the
// dispatcher to the simulated device on a loopback address of its own, port
// 80 (needs root), which is told the image's URL and downloads it. Prints the
// median and the range of each stage over the runs.

#include "app/call_json.h"
#include "app/dispatcher.h"
#include "sim/sim_device.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::system_clock;

double seconds_since_epoch(Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

void report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-58s median %7.1f ms  (min %.1f, max %.1f)\n", what, ms[ms.size() / 2], ms.front(), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 7;
  std::size_t size = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 4u << 20;
  SimDevice sim(own_loopback(), "admin", {}, 80);

  std::mt19937 random(1);
  std::string text = R"({"fileBytes":[)";
  for (std::size_t i = 0; i < size; ++i) text += (i ? "," : "") + std::to_string(random() & 0xFF);
  text += R"(],"fileName":"rtu.bin","host":")" + sim.host() + R"(","token":")" + sim.token() + R"("})";

  std::size_t events = 0;
  ManagedStates states = make_managed_states({[&events](const std::string&, const Json&) { ++events; }});
  std::vector<double> reader, json_reader, told, answered;
  for (int run = 0; run < runs; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    Json::parse(text);
    json_reader.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());

    sim.clear_requests();
    auto start = Clock::now();
    auto steady_start = std::chrono::steady_clock::now();
    std::promise<Reply> answer;
    Call call{"rtu_ota_from_file", read_call_json(text), [&answer](Reply r) { answer.set_value(std::move(r)); }};
    reader.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - steady_start).count());
    dispatch_command(states, call);
    Reply reply = answer.get_future().get();
    answered.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!reply.is_ok()) {
      std::fprintf(stderr, "the update failed: %s\n", reply.error().c_str());
      return 1;
    }
    for (const auto& r : sim.requests())
      if (r["path"] == "/api/v1/ota") told.push_back((r["time"].get<double>() - seconds_since_epoch(start)) * 1000);
  }
  std::printf("%zu bytes, %zu bytes of call text, %d runs, %zu progress events\n", size, text.size(), runs, events);
  report("the JSON reader alone on the call text (for comparison)", json_reader);
  report("reading the call's arguments", reader);
  report("invoke to the device being told the URL", told);
  report("invoke to the answer (the device has downloaded the image)", answered);
  std::fflush(stdout);
  std::_Exit(0);
}
