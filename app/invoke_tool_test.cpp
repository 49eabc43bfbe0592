// The test tool as a shell script uses it: a separate process, its answer on
// standard output.
#include "sim/own_loopback.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Waits at most `limit` for the child; -1 when it is still running.
int wait_status(pid_t pid, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

// The tool run with `args`, in this process's environment with `settings`
// added, its output piped to the returned descriptors; pid -1 when it could not start.
struct Spawned {
  pid_t pid = -1;
  int out = -1, err = -1;
};

Spawned spawn_tool(std::vector<std::string> args, std::vector<std::string> settings = {}) {
  std::vector<std::string> environment(settings);
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::string tool = std::string(TAMVIK_BINARY_DIR) + "/tamvik-invoke";
  args.insert(args.begin(), tool);
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (auto& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(args), envp = pointers(environment);
  Spawned spawned;
  if (::posix_spawn(&spawned.pid, tool.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) spawned.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  spawned.out = out[0];
  spawned.err = err[0];
  return spawned;
}

// Everything left to read on `fd`, which it closes.
std::string read_all(int fd) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, std::size_t(n));
  ::close(fd);
  return all;
}

}  // namespace

TEST(InvokeTool, AFifoWhoseReaderLeftIsAnErrorNotTheEnd) {
  fs::path dir = fs::temp_directory_path() / ("invoke-fifo-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path fifo = dir / "out";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);

  // More than a pipe holds: the write is still going when the reader leaves.
  std::string args = R"({"path":")" + fifo.string() + R"(","contents":")" + std::string(100000, 'x') + R"("})";
  Spawned tool = spawn_tool({"write_text_file", args});
  ASSERT_GE(tool.pid, 0);

  pollfd ready{reader, POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 10000), 1);
  char first;
  EXPECT_EQ(::read(reader, &first, 1), 1);
  ::close(reader);

  int status = wait_status(tool.pid, std::chrono::seconds(10));
  std::string answer = read_all(tool.out);
  ::close(tool.err);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(answer, "{\"ok\":false,\"error\":\"Broken pipe (os error 32)\"}\n");
}

namespace {

// The soft and hard open-file limits of process `pid`, as the system shows them.
std::pair<std::string, std::string> open_file_limits(pid_t pid) {
  std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
  std::string line, soft, hard;
  while (std::getline(limits, line))
    if (line.rfind("Max open files", 0) == 0) std::istringstream(line.substr(14)) >> soft >> hard;
  return {soft, hard};
}

}  // namespace

// A desktop session may start the program at 1,024 open files, which a few
// peers that connect and say nothing use up: it takes what the system allows.
TEST(InvokeTool, StartsWithItsOpenFileLimitRaisedToTheHardLimit) {
  // A device that takes the connection and never answers keeps the tool running.
  int device = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  ::inet_pton(AF_INET, own_loopback().c_str(), &address.sin_addr);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(device, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(::listen(device, 4), 0);
  ::getsockname(device, reinterpret_cast<sockaddr*>(&address), &length);
  std::string host = own_loopback() + ":" + std::to_string(ntohs(address.sin_port));

  rlimit inherited{};
  ::getrlimit(RLIMIT_NOFILE, &inherited);
  rlimit low{256, inherited.rlim_max};
  ::setrlimit(RLIMIT_NOFILE, &low);
  Spawned tool = spawn_tool({"rtu_get_ota_status", R"({"host":")" + host + R"(","token":"t"})"});
  ::setrlimit(RLIMIT_NOFILE, &inherited);
  ASSERT_GE(tool.pid, 0);
  auto limits = open_file_limits(tool.pid);
  for (int i = 0; i < 300 && limits.first != limits.second; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    limits = open_file_limits(tool.pid);
  }
  ::kill(tool.pid, SIGKILL);
  wait_status(tool.pid, std::chrono::seconds(10));
  ::close(tool.out);
  ::close(tool.err);
  ::close(device);
  EXPECT_EQ(limits.first, std::to_string(inherited.rlim_max));
  EXPECT_EQ(limits.second, std::to_string(inherited.rlim_max));
}

// Broken installs of the network libraries, found first on the library path.
// Each request that needs one names it, the tool goes on with the next, and
// the reason is printed once.
namespace {

struct BrokenInstall {
  const char* name;
  // The library path, given a fresh folder that holds nothing yet.
  std::string (*library_path)(const fs::path& empty);
  const char* curl_reason;
  const char* mosquitto_reason;
};

const std::string kStubLibraries = std::string(TAMVIK_BINARY_DIR) + "/app/stub-libraries";

const BrokenInstall kBrokenInstalls[] = {
    // Empty files under the versioned names, which the loader refuses.
    {"EmptyFiles",
     [](const fs::path& empty) {
       for (const char* soname : {"libcurl.so.4", "libmosquitto.so.1"}) std::ofstream(empty / soname);
       return empty.string();
     },
     "cannot open libcurl.so.4: ", "cannot open libmosquitto.so.1: "},
    // Present, but a library they need lacks a function they call: opened
    // lazily they would load, and their first call would end the process.
    {"HalfUpgraded", [](const fs::path&) { return kStubLibraries + "-older:" + kStubLibraries; },
     "libcurl.so.4: undefined symbol: tamvik_stub_dependency", "libmosquitto.so.1: undefined symbol: tamvik_stub_dependency"},
    // Loaded, but their init fails.
    {"InitFails", [](const fs::path&) { return kStubLibraries; }, "curl_global_init failed", "mosquitto_lib_init failed"},
};

void PrintTo(const BrokenInstall& install, std::ostream* out) { *out << install.name; }

}  // namespace

class InvokeToolBrokenInstall : public testing::TestWithParam<BrokenInstall> {};

TEST_P(InvokeToolBrokenInstall, EveryRequestOfTheLibraryNamesItAndItsReasonIsPrintedOnce) {
  const BrokenInstall& install = GetParam();
  fs::path dir = fs::temp_directory_path() / ("invoke-broken-" + std::to_string(::getpid()) + "-" + install.name);
  fs::create_directories(dir);
  std::string library_path = install.library_path(dir);

  // The device is never reached: each request fails before anything is sent,
  // and the firmware update serves nothing.
  const std::string host = own_loopback();
  const std::string mqtt = R"({"host":")" + host + R"(","port":1883,"topic":"halvin/1","username":"","password":""})";
  const std::string auth = R"({"host":")" + host + R"(","password":"admin"})";
  const std::string ota = R"({"host":")" + host + R"(","token":"t","fileBytes":[1,2,3],"fileName":"rtu.bin"})";
  Spawned tool = spawn_tool({"rtu_auth", auth, "rtu_auth", auth, "tb_login",
                             R"({"server":"http://)" + host + R"(","username":"tecnico","password":"clave"})",
                             "rtu_ota_from_file", ota, "mqtt_connect", mqtt, "mqtt_connect", mqtt},
                            {"LD_LIBRARY_PATH=" + library_path});
  ASSERT_GE(tool.pid, 0);
  int status = wait_status(tool.pid, std::chrono::seconds(10));
  std::string answers = read_all(tool.out), printed = read_all(tool.err);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << printed;
  EXPECT_EQ(WEXITSTATUS(status), 1) << printed;

  const std::string curl = R"({"ok":false,"error":"Falta la biblioteca libcurl (libcurl.so.4): reinstalá el programa."})";
  const std::string mosquitto =
      R"({"ok":false,"error":"Falta la biblioteca libmosquitto (libmosquitto.so.1): reinstalá el programa."})";
  EXPECT_EQ(answers, curl + "\n" + curl + "\n" + curl + "\n" + curl + "\n" + mosquitto + "\n" + mosquitto + "\n");
  auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (auto at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(install.curl_reason), 1u) << printed;
  EXPECT_EQ(count(install.mosquitto_reason), 1u) << printed;
}

INSTANTIATE_TEST_SUITE_P(Table, InvokeToolBrokenInstall, testing::ValuesIn(kBrokenInstalls),
                         [](const testing::TestParamInfo<BrokenInstall>& info) { return info.param.name; });
