// The darvik-replay command: the script from a file or from standard input, its exit statuses,
// its error messages for bad input, and a long script playing in the same memory as a short one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/console_support.h"

namespace {

using console_test::read_file;
using console_test::replay;
using console_test::ReplayResult;
using console_test::temp_path;
using console_test::times;

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ReplayTool, TheScriptFromAFileOrFromStandardInputPlaysTheSame) {
  const std::string script = temp_path("script");
  write_file(script, "none # the village's first pass\nnone\n");
  for (const std::string options : {"", "--colours", "--time 43210.5 --colours"}) {
    SCOPED_TRACE(options);
    const ReplayResult from_file = replay(options + " '" + script + "'");
    const ReplayResult from_input = replay(options + " <'" + script + "'");
    EXPECT_EQ(from_file.status, 0) << from_file.err;
    EXPECT_EQ(from_input.status, 0) << from_input.err;
    EXPECT_EQ(from_file.out, from_input.out);
    const std::string ending = "\nstopped at key poll\n";
    ASSERT_GE(from_file.out.size(), ending.size());
    EXPECT_EQ(from_file.out.substr(from_file.out.size() - ending.size()), ending);
  }
}

TEST(ReplayTool, AScriptErrorExitsWith2AndNamesTheToken) {
  struct {
    std::string script;
    std::string message;
  } const cases[] = {
      {"none none Shift", "token 3 \"Shift\" does not fit the key poll"},
      {"none +Yes", "token 2 \"+Yes\" does not fit the key poll"},
      // Control characters are spelled out, so the message stays one line.
      {"none 8 \x01x\x7f 8 Yes", "token 5 \"Yes\" does not fit the key poll"},
      // Fifteen steps up lead off the screen, to the error report.
      {times(15, "8") + "x\x02", "token 16 \"x\\x02\" does not fit the error report"},
      // A token too long to show whole is shown by its start.
      {std::string("none ").append(70, 'w').append(" wait"),
       "token 3 \"wait\" does not fit the key poll"},
      {times(15, "8") + std::string(70, 'y'),
       std::string("token 16 \"").append(64, 'y').append("...\" does not fit the error report")},
      // The script is UTF-8, each character a code page 437 key.
      {"none \u00a5 \u20ac",
       "token 3 \"\u20ac\" at the key poll: U+20AC \"\u20ac\" is not in code page 437"},
      {"none 8\xff\x01", "token 2 \"8\\xff\\x01\" at the key poll: \\xff is not UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string script = temp_path("bad_script");
    write_file(script, c.script + "\n");
    const ReplayResult result = replay("'" + script + "'");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

TEST(ReplayTool, PpmIsTheWindowsPicture) {
  const std::string script = temp_path("ppm_script");
  const std::string ppm = temp_path("screen.ppm");
  write_file(script, "none\n");
  const ReplayResult result = replay("--ppm '" + ppm + "' '" + script + "'");
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string picture = read_file(ppm);
  const std::string header = "P6\n640 480\n255\n";
  ASSERT_GE(picture.size(), header.size());
  EXPECT_EQ(picture.substr(0, header.size()), header);
  EXPECT_EQ(picture.size(), header.size() + 640u * 480u * 3u);
}

// Bad input as a new user gives it: one line on standard error that names the trouble, exit
// status 2, nothing on standard output and no picture.
TEST(ReplayTool, BadInputIsOneLineAndExit2WithNothingDone) {
  const std::string folder = temp_path("folder");
  std::filesystem::create_directories(folder);
  const std::string script = temp_path("good_script");
  write_file(script, "none\n");
  const std::string ppm = temp_path("untouched.ppm");
  const std::string s = " '" + script + "'";
  const std::string missing = temp_path("missing");
  struct {
    std::string arguments;
    std::string message;
  } const cases[] = {
      {"'" + folder + "'", "cannot read " + folder + ": Is a directory"},
      {"<'" + folder + "'", "cannot read standard input: Is a directory"},
      {"'" + missing + "'", "No such file or directory"},
      {"<&-", "cannot read standard input: Bad file descriptor"},
      {s + " >/dev/full", "cannot write standard output: No space left on device"},
      {s + " >&-", "cannot write standard output: Bad file descriptor"},
      {"--time nan" + s, "--time takes seconds since midnight"},
      {"--time inf" + s, "not \"inf\""},
      {"--time 1e400" + s, "not \"1e400\""},
      {"--time ''" + s, "not \"\""},
      {"--time -1" + s, "not \"-1\""},
      {"--time 86400" + s, "at least 0 and less than 86400, not \"86400\""},
      {"--time ' 5'" + s, "not \" 5\""},
      {"--time 0x10" + s, "not \"0x10\""},
      {"--time", "--time needs the seconds"},
      {"--ppm ''" + s, "--ppm needs a file name"},
      {"--ppm '" + folder + "'" + s, "cannot write " + folder + ": Is a directory"},
      {"--ppm '" + folder + "/no/such.ppm'" + s, "No such file or directory"},
      {"--ppm '" + ppm + "' <&-", "cannot read standard input"},
      {"--colour" + s, "unknown option --colour"},
      {s + s, "one script only"},
      {"''", "the script's file name is the empty text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ReplayResult result = replay(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("darvik-replay: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(ppm));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(ReplayTool, AFailedRunLeavesThePictureAsItWas) {
  // A folder of its own, so that nothing of another test's run shows in it.
  const std::string folder = temp_path("kept");
  std::filesystem::create_directories(folder);
  const std::string ppm = folder + "/kept.ppm";
  write_file(ppm, "the old picture");
  const std::string bad_script = temp_path("misfit");
  write_file(bad_script, "none Shift\n");
  for (const std::string& arguments :
       {"--ppm '" + ppm + "' '" + bad_script + "'", "--ppm '" + ppm + "' <&-",
        "--ppm '" + ppm + "' '" + bad_script + "' >/dev/full"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(replay(arguments).status, 2);
    EXPECT_EQ(read_file(ppm), "the old picture");
  }
  // Nothing of a temporary picture stays behind.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename(), "kept.ppm");
  }
}

// Peak resident memory in kB of darvik-replay playing `script` from standard input, read from
// the process itself once its output begins, that is once the run is over.
long peak_kb_playing(const std::string& script) {
  const std::string path = temp_path("long_script");
  write_file(path, script);
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  // The address sanitizer holds freed memory back in a quarantine that grows with the run;
  // without it a sanitizer build measures the program's own memory too.
  std::vector<std::string> environment;
  std::string asan = "ASAN_OPTIONS=";
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (text.rfind(asan, 0) == 0) {
      asan = text + ":";
    } else {
      environment.push_back(text);
    }
  }
  environment.push_back(asan + "quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
  std::vector<char*> env;
  for (std::string& text : environment) env.push_back(text.data());
  env.push_back(nullptr);
  char* const argv[] = {const_cast<char*>(DARVIK_REPLAY), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, DARVIK_REPLAY, &actions, nullptr, argv, env.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  char first = 0;
  EXPECT_EQ(::read(out[0], &first, 1), 1);
  long peak_kb = -1;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::stol(line.substr(6));
  }
  char buffer[65536];
  while (::read(out[0], buffer, sizeof buffer) > 0) {
  }
  ::close(out[0]);
  int exit_status = 0;
  EXPECT_EQ(::waitpid(pid, &exit_status, 0), pid);
  EXPECT_TRUE(WIFEXITED(exit_status) && WEXITSTATUS(exit_status) == 0);
  return peak_kb;
}

// Up from the village and off the top of the screen: from then on every pass refuses the
// hero's erase and draw, so the run's events grow with the script.
std::string off_screen_walk(int passes) {
  return times(15, "8") + "Yes " + times(passes, "Yes 8 Yes");
}

TEST(ReplayTool, ALongScriptPlaysInTheMemoryOfAShortOne) {
  const long short_run = peak_kb_playing(off_screen_walk(5'000));
  const long long_run = peak_kb_playing(off_screen_walk(100'000));
  ASSERT_GT(short_run, 0);
  EXPECT_LT(long_run - short_run, 1024) << short_run << " kB, then " << long_run << " kB";
}

}  // namespace
