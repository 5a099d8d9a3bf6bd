// The log's file: every line appended, quiet ones too, and a fresh file past the size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "support/Session.h"

namespace {

std::string LogFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(LogFile, KeepsEveryLineAndBeginsAfreshPastTheLimit) {
  const std::string dir = testsupport::TempDir("logfile") + "/nested";
  const std::string path = dir + "/lanehold.log";
  engine::Log::SetEcho(false);
  ASSERT_TRUE(engine::Log::SetFile(path, 20));
  engine::Log::Write("first line");   // 11 bytes
  engine::Log::WriteQuiet("quiet");   // 17
  EXPECT_EQ(LogFileText(path), "first line\nquiet\n");
  engine::Log::Write("third one");    // 27 > 20: rotates
  EXPECT_EQ(LogFileText(path + ".1"), "first line\nquiet\n");
  EXPECT_EQ(LogFileText(path), "third one\n");

  // Reopened, it appends to what is there and counts it toward the limit.
  ASSERT_TRUE(engine::Log::SetFile(path, 20));
  engine::Log::Write("fourth");  // 10 + 7 = 17
  EXPECT_EQ(LogFileText(path), "third one\nfourth\n");
  engine::Log::Write("a much longer line than the limit");  // the old file goes, the line stays
  EXPECT_EQ(LogFileText(path + ".1"), "third one\nfourth\n");
  EXPECT_EQ(LogFileText(path), "a much longer line than the limit\n");

  ASSERT_TRUE(engine::Log::SetFile("", 0));
  engine::Log::Write("not in the file");
  EXPECT_EQ(LogFileText(path), "a much longer line than the limit\n");
  engine::Log::TakeLines();
  engine::Log::SetEcho(true);
}

}  // namespace
