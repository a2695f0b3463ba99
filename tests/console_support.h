// What the console, replay and world tests share: ending a program where the script runs out,
// script text written many times over, and darvik-replay run as a user runs it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"

namespace console_test {

// Ends a program by polling an empty script, so nothing the run adds at a normal return can
// change the screen under test.
[[noreturn]] inline void halt(console::Console& con) {
  for (;;) (void)con.key_poll();
}

// The same, keeping every answer of the polls.
[[noreturn]] inline void poll_all(console::Console& con, std::vector<std::string>& polled) {
  for (;;) polled.push_back(con.key_poll());
}

// `token` written `count` times, each followed by a blank: script text to join with more.
inline std::string times(int count, const std::string& token) {
  std::string out;
  for (int i = 0; i < count; ++i) out += token + " ";
  return out;
}

// A file of this test process's own in the tests' temporary folder.
inline std::string temp_path(const std::string& name) {
  return testing::TempDir() + "darvik_replay_" + std::to_string(::getpid()) + "_" + name;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ReplayResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs darvik-replay with `arguments` (shell words, redirections allowed; one of standard output
// replaces the capture) and, when `input` is not empty, `input` as its standard input.
inline ReplayResult replay(const std::string& arguments, const std::string& input = "") {
  const std::string out = temp_path("stdout");
  const std::string err = temp_path("stderr");
  std::filesystem::remove(out);
  const bool own_output = arguments.find(" >") != std::string::npos;
  std::string command = std::string("'") + DARVIK_REPLAY + "' " + arguments +
                        (own_output ? "" : " >'" + out + "'") + " 2>'" + err + "'";
  if (!input.empty()) command += " <<'EOF'\n" + input + "\nEOF\n";
  const int raw = std::system(command.c_str());
  ReplayResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file(out);
  result.err = read_file(err);
  return result;
}

}  // namespace console_test
