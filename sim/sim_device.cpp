/*
 * Runs the simulated device as a Python child process, learns its bound port from the first line
 * it writes to a pipe, and drives its /__sim/ control endpoints over HTTP or HTTPS with libcurl.
 * The constructor blocks until that line arrives or ten seconds pass, and kills and reaps the
 * child on failure; the destructor always does the same. Every control helper goes through
 * control(), which parses the reply body as JSON.
 */
#include "sim/sim_device.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Bounds the whole wait for the ready line, not each read.
constexpr int kStartLimitMs = 10000;

// Reads the "halvin ready HOST:PORT" line, waiting at most the start limit.
std::string ready_line(int fd) {
  std::string line;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
  while (line.find('\n') == std::string::npos) {
    // The remaining time is recomputed each round, so several partial reads share the one
    // deadline.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    // A timeout or a poll error yields an empty line, which the constructor treats as a failed
    // start.
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
    char buffer[256];
    ssize_t n = read(fd, buffer, sizeof buffer);
    // End of file, such as a child that exited or failed to exec, also yields an empty line.
    if (n <= 0) return {};
    line.append(buffer, static_cast<size_t>(n));
  }
  // Anything after the first newline is dropped.
  return line.substr(0, line.find('\n'));
}

// libcurl write callback: appends each chunk to the std::string given as WRITEDATA, and returns
// the full size so libcurl treats the chunk as taken.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

SimDevice::SimDevice(std::string host, std::string password, std::vector<std::string> extra_args, int port)
    : host_(std::move(host)) {
  // A --tls-cert argument anywhere switches control requests to https.
  for (const auto& a : extra_args)
    if (a == "--tls-cert") scheme_ = "https";
  std::vector<std::string> args = {"/usr/bin/python3", "-m", "halvin", "--host", host_, "--port",
                                   std::to_string(port), "--password", std::move(password)};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  int out[2];
  // O_CLOEXEC keeps both pipe ends out of the exec'd program. The stdout copy made by dup2 does
  // not carry that flag, so it survives exec.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // The device dies with the test, even when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("PYTHONPATH", TAMVIK_SIM_DIR, 1);
    setenv("PYTHONDONTWRITEBYTECODE", "1", 1);  // nothing written into the source tree
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv returns only on failure; _exit(127) then ends the child without the parent's atexit
    // handlers or a flush of copied stdio buffers.
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent closes its write end, so a child that dies before printing gives end of file
  // instead of a wait until the deadline.
  close(out[1]);
  std::string line = ready_line(out[0]);
  close(out[0]);
  // The last colon is used, so the port is whatever follows it on the ready line.
  auto colon = line.rfind(':');
  if (line.rfind("halvin ready ", 0) != 0 || colon == std::string::npos) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("simulated device did not start on " + host_);
  }
  // The device reports the port it bound, which is how port 0 (any free port) becomes a real
  // number.
  port_ = std::atoi(line.c_str() + colon + 1);
}

SimDevice::~SimDevice() {
  // SIGKILL followed by waitpid reaps the child, so no zombie is left behind.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

nlohmann::json SimDevice::control(const char* method, const std::string& path, const std::string& body) const {
  CURL* curl = curl_easy_init();
  // address() joins the host with the port learned at start.
  std::string url = scheme_ + "://" + address() + path, reply;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");  // tests may point the proxy variables elsewhere
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
  // Its certificate is the test's own.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
  // POSTFIELDS does not copy the body, so body must stay alive until curl_easy_perform returns,
  // which it does.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  // Only transport failures throw; an HTTP error status still returns its body for parsing.
  if (code != CURLE_OK) throw std::runtime_error("simulated device control " + path + ": " + curl_easy_strerror(code));
  // parse throws on a reply that is not JSON, including an empty one.
  return nlohmann::json::parse(reply);
}

nlohmann::json SimDevice::requests() const { return control("GET", "/__sim/requests"); }
void SimDevice::clear_requests() const { control("POST", "/__sim/clear"); }
nlohmann::json SimDevice::state() const { return control("GET", "/__sim/state"); }
// The token reply must be a JSON string, or get<std::string> throws.
std::string SimDevice::token() const { return control("GET", "/__sim/token").get<std::string>(); }
void SimDevice::behave(const nlohmann::json& behaviour) const { control("POST", "/__sim/behaviour", behaviour.dump()); }
void SimDevice::reset() const { control("POST", "/__sim/reset"); }
void SimDevice::script_download(const nlohmann::json& script) const {
  auto answer = control("POST", "/__sim/ota_download", script.dump());
  // A reply carrying an error member becomes an exception holding that member's JSON text.
  if (answer.contains("error")) throw std::runtime_error("simulated device refused the download script: " + answer["error"].dump());
}
void SimDevice::close_listener() const { control("POST", "/__sim/close"); }
