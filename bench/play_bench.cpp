// Headless play: map passes per second on a long walk and on a battle-heavy script, each beside
// the cost of one copy of the screen in the same run, so the figure that counts is a ratio that
// holds from machine to machine. One benchmark iteration is one map pass (one key poll).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "console/headless.h"
#include "game/game.h"
#include "game/state.h"

namespace {

using console::Activity;
using console::ScriptToken;

ScriptToken token_of(const std::string& text) {
  console::ScriptReader reader(text);
  return *reader.next(Activity::kKeyPoll);
}

// Gives the walk's keys round and round at every key poll, and answers every other wait the
// same way each time; the benchmark's clock runs from poll to poll until it has enough.
class PlayKeys : public console::TokenSource {
 public:
  PlayKeys(benchmark::State& state, std::vector<std::string> walk, std::vector<std::string> answers)
      : state_(state) {
    for (const std::string& key : walk) walk_.push_back(token_of(key));
    for (const std::string& key : answers) answers_.push_back(token_of(key));
  }
  std::optional<ScriptToken> next_typed_ahead(Activity) override { return std::nullopt; }
  std::optional<ScriptToken> next(Activity doing) override {
    switch (doing) {
      case Activity::kKeyPoll:
        if (!state_.KeepRunning()) {
          finished_ = true;
          return std::nullopt;
        }
        return walk_[polls_++ % walk_.size()];
      case Activity::kNumberEntry:
        return answers_[answered_++ % answers_.size()];
      case Activity::kPause:
        return token_of("wait");
      case Activity::kKeyWait:
      case Activity::kProgramEnd:
        return token_of("Shift");
      case Activity::kErrorReport:
        return token_of("Yes");
    }
    return std::nullopt;
  }
  bool finished() const { return finished_; }

 private:
  benchmark::State& state_;
  std::vector<ScriptToken> walk_;
  std::vector<ScriptToken> answers_;
  std::size_t polls_ = 0;
  std::size_t answered_ = 0;
  bool finished_ = false;
};

// Plays `game` from `entry` until the benchmark has its passes, starting over should the game
// end on the way.
void play(benchmark::State& state, const game::Game& start, game::Entry entry,
          const std::vector<std::string>& walk, const std::vector<std::string>& answers) {
  bool finished = false;
  for (int seed = 1; !finished; ++seed) {
    auto keys = std::make_unique<PlayKeys>(state, walk, answers);
    PlayKeys& source = *keys;
    console::HeadlessRun run(std::move(keys), 0);
    game::Game game = start;
    run.play([&](console::Console& con) {
      con.seed_random(static_cast<float>(seed));
      con.screen_mode();
      game::run_from(game, con, entry);
    });
    finished = source.finished();
  }
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

game::Game starting_game() {
  game::Game game;
  game::set_starting_state(game);
  return game;
}

// Round the village's clearing, where nothing is fought: every pass is a plain map pass.
void BM_WalkPass(benchmark::State& state) {
  game::Game game = starting_game();
  play(state, game, game::Entry::kVillageLoop,
       {"4", "4", "4", "4", "8", "8", "6", "6", "6", "6", "2", "2", "none"}, {"1", "Enter"});
}
BENCHMARK(BM_WalkPass);

// To and fro in the cave, where 4 moves in 50 meet enemies, fighting them slot by slot; the
// hero is strong enough to win, and a defeat would only start the game over.
void BM_BattlePass(benchmark::State& state) {
  game::Game game = starting_game();
  game.world.subarea = game::subarea::cave;
  game.world.elder_scene_done = 1;
  game.hero.row = 11;
  game.hero.column = 15;
  game.hero.max_hp = game.hero.hp = 5000;
  game.hero.power = 40;
  game.hero.defence = 20;
  play(state, game, game::Entry::kCaveLoop, {"4", "6"},
       {"1", "Enter", "1", "Enter", "1", "Enter", "2", "Enter"});
}
BENCHMARK(BM_BattlePass);

void BM_ScreenCopy(benchmark::State& state) {
  console::Screen screen;
  screen.put_text(std::string(2400, 'T'));
  for (auto _ : state) {
    console::Screen copy = screen;
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenCopy);

}  // namespace

int main(int argc, char** argv) {
  return bench::run_with_ratios(argc, argv,
                                {{"walk pass / screen copy", "BM_WalkPass", "BM_ScreenCopy"},
                                 {"battle pass / screen copy", "BM_BattlePass", "BM_ScreenCopy"}});
}
