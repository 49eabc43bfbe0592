#include "app/write_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

class WriteTextFile : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("wtf-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(WriteTextFile, ReplacesWholeContentsWithExactBytes) {
  auto path = dir / "out.csv";
  ASSERT_TRUE(write_text_file(path, "a much longer first text\n").is_ok());
  ASSERT_TRUE(write_text_file(path, "ñandú;°C;€\r\n").is_ok());
  EXPECT_EQ(read(path), "ñandú;°C;€\r\n");
  ASSERT_TRUE(write_text_file(path, "").is_ok());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(WriteTextFile, ErrorsCarryTheSystemText) {
  EXPECT_EQ(write_text_file((dir / "missing" / "x.txt").string(), "x").error(),
            "No such file or directory (os error 2)");
  EXPECT_EQ(write_text_file(std::string("a\0b", 3), "x").error(), "file name contained an unexpected NUL byte");
  EXPECT_EQ(write_text_file(dir.string(), "x").error(), "Is a directory (os error 21)");
}

TEST_F(WriteTextFile, ReadOnlyPlaceIsRefused) {
  // root ignores permission bits, so as root a place no one may create files in stands in.
  fs::path target = dir / "x";
  if (::geteuid() == 0)
    target = "/sys/tamvik-write-test";
  else
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  auto error = write_text_file(target.string(), "x").error();
  EXPECT_TRUE(error == "Permission denied (os error 13)" || error == "Read-only file system (os error 30)") << error;
}
