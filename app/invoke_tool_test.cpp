// The test tool as a shell script uses it: a separate process, its answer on
// standard output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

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

}  // namespace

TEST(InvokeTool, AFifoWhoseReaderLeftIsAnErrorNotTheEnd) {
  fs::path dir = fs::temp_directory_path() / ("invoke-fifo-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path fifo = dir / "out";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);

  int out[2];
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string tool = std::string(TAMVIK_BINARY_DIR) + "/tamvik-invoke";
  // More than a pipe holds: the write is still going when the reader leaves.
  std::string args = R"({"path":")" + fifo.string() + R"(","contents":")" + std::string(100000, 'x') + R"("})";
  char* argv[] = {tool.data(), const_cast<char*>("write_text_file"), args.data(), nullptr};
  pid_t pid;
  ASSERT_EQ(::posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  pollfd ready{reader, POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 10000), 1);
  char first;
  EXPECT_EQ(::read(reader, &first, 1), 1);
  ::close(reader);

  int status = wait_status(pid, std::chrono::seconds(10));
  std::string answer(256, '\0');
  answer.resize(std::max<ssize_t>(0, ::read(out[0], answer.data(), answer.size())));
  ::close(out[0]);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(answer, "{\"ok\":false,\"error\":\"Broken pipe (os error 32)\"}\n");
}
