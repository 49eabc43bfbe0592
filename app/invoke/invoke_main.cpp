// tamvik-invoke NAME 'ARGS_JSON' [NAME 'ARGS_JSON' ...]
// Runs commands one after another through the program's own dispatcher and
// states, without a window, printing one JSON line per event and per answer.

#include "app/call_json.h"
#include "app/dispatcher.h"
#include "app/open_file_limit.h"

#include <csignal>
#include <cstdio>
#include <future>
#include <mutex>

namespace {

std::mutex out_mutex;

// Lines are written by hand: their member order is fixed, not alphabetical.
// One write per line, so diagnostic lines of running commands never split one.
void print_line(std::string line) {
  line += '\n';
  std::lock_guard guard(out_mutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

Reply run_one(ManagedStates& states, const std::string& name, const std::string& args_text) {
  CallArgs args = read_call_json(args_text);
  if (std::holds_alternative<UnreadableJson>(args)) return Reply::fail("arguments of " + name + " are not valid JSON");
  std::promise<Reply> answer;
  Call call{name, std::move(args), [&answer](Reply r) { answer.set_value(std::move(r)); }};
  if (!dispatch_command(states, call)) return Reply::fail(unknown_command_text(name));
  return answer.get_future().get();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s NAME 'ARGS_JSON' [NAME 'ARGS_JSON' ...]\n", argv[0]);
    return 2;
  }
  // As in the window: a write to a pipe whose reader left is an error text
  // ("Broken pipe (os error 32)"), not the end of the process; so is a write
  // past the file-size limit ("File too large (os error 27)").
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  raise_open_file_limit();
  ManagedStates states = make_managed_states(
      {[](const std::string& event, const Json& payload) {
        print_line("{\"event\":" + compact(event) + ",\"payload\":" + compact(payload) + "}");
      }});
  bool last_ok = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    Reply reply = run_one(states, argv[i], argv[i + 1]);
    last_ok = reply.is_ok();
    print_line(last_ok ? "{\"ok\":true,\"value\":" + compact(reply.value()) + "}"
                       : "{\"ok\":false,\"error\":" + compact(reply.error()) + "}");
  }
  // Sessions and background threads end with the process, as in the window.
  std::fflush(stdout);
  std::_Exit(last_ok ? 0 : 1);
}
