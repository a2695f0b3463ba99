// darvik-replay: plays a script of keys through the game on the headless console and prints the
// screen, the cursor, the events and how the run ended.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "console/headless.h"
#include "console/render.h"
#include "game/game.h"

namespace {

int usage() {
  std::cerr << "usage: darvik-replay [--time SECONDS] [--colours] [--ppm FILE] [SCRIPT]\n";
  return 2;
}

bool write_ppm(const std::string& path, const console::Screen& screen) {
  const std::vector<std::uint32_t> pixels = console::render(screen);
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << console::kPixelWidth << " " << console::kPixelHeight << "\n255\n";
  for (std::uint32_t p : pixels) {
    const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                         static_cast<char>(p)};
    out.write(rgb, 3);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  double time_of_day = 0;
  bool colours = false;
  std::string ppm;
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--time" && i + 1 < argc) {
      char* end = nullptr;
      time_of_day = std::strtod(argv[++i], &end);
      if (*end != '\0') return usage();
    } else if (arg == "--colours") {
      colours = true;
    } else if (arg == "--ppm" && i + 1 < argc) {
      ppm = argv[++i];
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return usage();
    } else if (script_path.empty()) {
      script_path = arg;
    } else {
      return usage();
    }
  }

  std::string script;
  if (script_path.empty()) {
    script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(script_path, std::ios::binary);
    if (!in) {
      std::cerr << "darvik-replay: cannot read " << script_path << "\n";
      return 2;
    }
    script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  console::HeadlessRun run(script, time_of_day);
  try {
    run.play(game::start_new_game);
  } catch (const console::ScriptError& error) {
    std::cerr << "darvik-replay: " << error.what() << "\n";
    return 2;
  }
  std::cout << run.report(colours);
  if (!ppm.empty() && !write_ppm(ppm, run.screen())) {
    std::cerr << "darvik-replay: cannot write " << ppm << "\n";
    return 2;
  }
  return 0;
}
