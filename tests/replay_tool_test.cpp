// The darvik-replay command: the script from a file or from standard input, its exit statuses and
// its error messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string temp_path(const std::string& name) {
  return testing::TempDir() + "darvik_replay_" + std::to_string(::getpid()) + "_" + name;
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs darvik-replay with `arguments` (shell words, redirections allowed).
Result replay(const std::string& arguments) {
  const std::string out = temp_path("stdout");
  const std::string err = temp_path("stderr");
  const std::string command =
      std::string("'") + DARVIK_REPLAY + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  Result result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file(out);
  result.err = read_file(err);
  return result;
}

TEST(ReplayTool, TheScriptFromAFileOrFromStandardInputPlaysTheSame) {
  const std::string script = temp_path("script");
  write_file(script, "none # the village's first pass\nnone\n");
  for (const std::string options : {"", "--colours", "--time 43210.5 --colours"}) {
    SCOPED_TRACE(options);
    const Result from_file = replay(options + " '" + script + "'");
    const Result from_input = replay(options + " <'" + script + "'");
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
    std::string number;
    std::string token;
  } const cases[] = {
      {"none none Shift", "3", "Shift"},
      {"none +Yes", "2", "+Yes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string script = temp_path("bad_script");
    write_file(script, c.script + "\n");
    const Result result = replay("'" + script + "'");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.number), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.token), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("key poll"), std::string::npos) << result.err;
  }
}

TEST(ReplayTool, PpmIsTheWindowsPicture) {
  const std::string script = temp_path("ppm_script");
  const std::string ppm = temp_path("screen.ppm");
  write_file(script, "none\n");
  const Result result = replay("--ppm '" + ppm + "' '" + script + "'");
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string picture = read_file(ppm);
  const std::string header = "P6\n640 480\n255\n";
  ASSERT_GE(picture.size(), header.size());
  EXPECT_EQ(picture.substr(0, header.size()), header);
  EXPECT_EQ(picture.size(), header.size() + 640u * 480u * 3u);
}

}  // namespace
