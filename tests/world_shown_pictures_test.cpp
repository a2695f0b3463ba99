// The pictures the game hands a backend to show. A map pass erases the hero, polls the keys and
// draws him again: the picture shown after a key is the one with the hero drawn where the key put
// him, also when the key takes him over an edge into another place, and never a picture half
// drawn over the one before.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

// Ends the run at a key poll with no key left.
struct OutOfKeys {};

// Answers the key polls from a list and keeps every picture it is handed.
class ShowingBackend final : public console::Backend {
 public:
  explicit ShowingBackend(std::deque<std::optional<console::Key>> keys) : keys_(std::move(keys)) {}

  double time_of_day() override { return 0; }
  std::optional<console::Key> poll_key() override {
    if (keys_.empty()) throw OutOfKeys{};
    const std::optional<console::Key> key = keys_.front();
    keys_.pop_front();
    if (key) shown_before_key_ = shown_.size();
    return key;
  }
  console::Key entry_key() override { throw OutOfKeys{}; }
  void pause(std::optional<double>) override {}
  bool error_report(int, int) override {
    ADD_FAILURE() << "an error report";
    return true;
  }
  void program_end_wait() override { throw OutOfKeys{}; }
  void present(const console::Screen& screen) override { shown_.push_back(screen); }
  void checkpoint() override {}

  // The pictures shown after the last key was taken.
  std::vector<console::Screen> shown_after_key() const {
    return {shown_.begin() + static_cast<std::ptrdiff_t>(shown_before_key_), shown_.end()};
  }

 private:
  std::deque<std::optional<console::Key>> keys_;
  std::vector<console::Screen> shown_;
  std::size_t shown_before_key_ = 0;
};

// The screen as darvik-replay prints its rows.
std::string rows_text(const console::Screen& screen) {
  std::string out;
  for (int row = 1; row <= console::kRows; ++row) {
    std::string line;
    for (int column = 1; column <= console::kColumns; ++column) {
      line += static_cast<char>(screen.cell(row, column).ch);
    }
    line = console::cp437_to_utf8(line);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

// Plays from `entry` with the keys until they run out; the pictures shown after the last key.
std::vector<console::Screen> shown_after_key(std::deque<std::optional<console::Key>> keys,
                                             game::Game game, game::Entry entry, Number seed) {
  ShowingBackend backend(std::move(keys));
  console::Console con(backend);
  con.seed_random(seed);
  try {
    game::run_from(game, con, entry);
  } catch (const OutOfKeys&) {
  }
  return backend.shown_after_key();
}

struct Crossing {
  const char* name;
  game::Game game;
  game::Entry first_pass;
  char key;
  std::string first_picture;  // the first one shown after the key
  console::Position hero;     // drawn there, in white
};

TEST(WorldShownPictures, AfterAKeyTheHeroIsDrawnWhereItPutHim) {
  const std::string status = std::string(kStartStatusLine);
  const Crossing crossings[] = {
      {"a step in the eastern area",
       eastern_game(15, 5),
       game::Entry::kEasternPass,
       '4',
       eastern_screen().put(21, 1, status).glyph(15, 5).glyph(15, 4).text(),
       {15, 4}},
      // Shown in the forest at once: no picture of the forest's rows over the eastern area's.
      {"west from the eastern area's column 1",
       eastern_game(15, 1),
       game::Entry::kEasternPass,
       '4',
       forest_screen().put(21, 1, status).glyph(15, 40).text(),
       {15, 40}},
      // Drawn at column 41 first, where the forest's test for its edge then finds him.
      {"east from the forest's column 40",
       forest_game(15, 40),
       game::Entry::kForestPass,
       '6',
       forest_screen().put(21, 1, status).glyph(15, 40).glyph(15, 41).text(),
       {15, 41}},
  };
  for (const Crossing& crossing : crossings) {
    SCOPED_TRACE(crossing.name);
    // The key's move, then a pass that finds no key; its roll starts no fight.
    const std::vector<console::Screen> shown =
        shown_after_key({console::Key::character(crossing.key), std::nullopt}, crossing.game,
                        crossing.first_pass, quiet_forest_seed(1));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(rows_text(shown.front()), crossing.first_picture);
    EXPECT_EQ(shown.front().cell(crossing.hero.row, crossing.hero.column).fg,
              console::colour::white);
  }
}

// The same step whose roll starts a fight: the fight comes before the forest, and its screen is
// shown whole, as its first question asks, not its first line on a cleared screen.
TEST(WorldShownPictures, AFightOnTheWayWestIsShownWhole) {
  // 27: one SOSHU RAPA.
  const std::vector<console::Screen> shown = shown_after_key(
      {console::Key::character('4')}, eastern_game(15, 1), game::Entry::kEasternPass,
      find_seed(60, 1, [](const auto& rolls) { return rolls[0] == 27; }));
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(rows_text(shown.front()).find("1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE"), std::string::npos);
  EXPECT_EQ(rows_text(shown.front()), rows_text(shown.back()));
}

// "0" opens the status screen on a cleared screen: it is shown whole, as its wait for a key
// asks, not its first line alone.
TEST(WorldShownPictures, TheStatusScreenIsShownWhole) {
  const std::vector<console::Screen> shown =
      shown_after_key({console::Key::character('0'), std::nullopt}, forest_game(15, 5),
                      game::Entry::kForestPass, quiet_forest_seed(1));
  ASSERT_FALSE(shown.empty());
  const std::string first = rows_text(shown.front());
  EXPECT_EQ(first.substr(0, first.find('\n')), "DARVIK");
  EXPECT_NE(first.find("POWER-"), std::string::npos);
  EXPECT_NE(first.find("GOLD-"), std::string::npos);
}

}  // namespace
