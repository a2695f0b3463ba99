// darvik-soak: plays the whole game on the headless console with random keys, run after run with
// a new seed each, and checks after every key that the game's state is sound: whole numbers,
// item slots that hold an item or nothing, gear that a shop sells or the start gives, the story's
// flags, no hang, and memory that stays flat. From one key to the next it checks that nothing the
// hero owns or pays for is lost: an item held is never replaced, a cave find counts only once
// stored, and every drop in gold bought what the hero then has. Any fault stops the soak with the
// run's keys written out as a darvik-replay script.
//
//   darvik-soak [--events N] [--seed S] [--run-events M]
//
// N key events in all (default 1000000), from seed S (default 1); a run ends after M events
// (default 20000) if the game has not ended before.
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "console/headless.h"
#include "game/battle.h"
#include "game/castle_towns.h"
#include "game/cave.h"
#include "game/forest.h"
#include "game/game.h"
#include "game/guild.h"
#include "game/map_pass.h"
#include "game/state.h"
#include "game/village.h"

namespace {

using console::Activity;
using console::Key;
using console::ScriptToken;
using game::Number;

struct SoakFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using GearList = std::set<std::pair<std::string, Number>>;

// The gear of one slot as the start gives it and the two arms shops sell it, name and value.
GearList gear_of(game::Gear game::Hero::*slot) {
  const game::Gear& worn = game::starting_state.hero.*slot;
  GearList gear{{worn.name, worn.value}};
  for (const game::CastleTown* town : {&game::ise_castle, &game::mikawa_castle}) {
    for (const game::ArmsOffer& offer : town->arms) {
      if (offer.slot == slot) gear.insert({std::string(offer.name), offer.value});
    }
  }
  return gear;
}

const std::set<std::string> kItems = {"", "MEDICINE", "BODY HEALER", "SMOKE BOMB", "PASSWORD"};

void check_whole(std::string_view what, Number value) {
  if (!std::isfinite(value) || value != std::floor(value)) {
    throw SoakFailure(std::string(what) + " is not a whole number: " + std::to_string(value));
  }
}

void check_gear(std::string_view what, const game::Gear& gear, const GearList& sold) {
  if (!sold.contains({gear.name, gear.value})) {
    throw SoakFailure(std::string(what) + " is no gear of the game: \"" + gear.name + "\" " +
                      std::to_string(gear.value));
  }
}

void check_flag(std::string_view what, Number value, std::initializer_list<Number> allowed) {
  for (Number a : allowed) {
    if (value == a) return;
  }
  throw SoakFailure(std::string(what) + " holds " + std::to_string(value));
}

void check_state(const game::Game& game) {
  const game::Hero& hero = game.hero;
  const std::pair<std::string_view, Number> numbers[] = {
      {"hp", hero.hp},
      {"max_hp", hero.max_hp},
      {"gold", hero.gold},
      {"level", hero.level},
      {"row", hero.row},
      {"column", hero.column},
      {"power", hero.power},
      {"defence", hero.defence},
      {"star_points", hero.star_points},
      {"max_star_points", hero.max_star_points},
      {"attack_total", hero.attack_total},
      {"defence_total", hero.defence_total},
      {"exp_needed", hero.exp_needed},
  };
  for (const auto& [what, value] : numbers) check_whole(what, value);
  if (hero.gold < 0) throw SoakFailure("gold below 0: " + std::to_string(hero.gold));
  for (const std::string& item : hero.items) {
    if (!kItems.contains(item)) throw SoakFailure("an item slot holds \"" + item + "\"");
  }
  static const GearList weapons = gear_of(&game::Hero::weapon);
  static const GearList armours = gear_of(&game::Hero::armour);
  static const GearList helmets = gear_of(&game::Hero::helmet);
  check_gear("the weapon", hero.weapon, weapons);
  check_gear("the armour", hero.armour, armours);
  check_gear("the helmet", hero.helmet, helmets);
  const game::WorldState& world = game.world;
  check_flag("area", world.area, {game::area::forest, game::area::eastern_area});
  check_flag("subarea", world.subarea,
             {game::subarea::none, game::subarea::village, game::subarea::cave});
  check_flag("cave_medicine_taken", world.cave_medicine_taken, {0, 1});
  check_flag("password_found", world.password_found, {0, 1});
  check_flag("elder_scene_done", world.elder_scene_done, {0, 1});
}

// What the hero owned when the soak last asked for a key.
struct Owned {
  Number gold = 0;
  std::array<std::string, 5> items;
  Number cave_medicine_taken = 0;
  Number password_found = 0;
};

Owned owned(const game::Game& game) {
  return {game.hero.gold, game.hero.items, game.world.cave_medicine_taken,
          game.world.password_found};
}

// A cave find made since the last key must have put its item into a slot.
void check_find(std::string_view item, Number flag_before, Number flag, const Owned& before,
                const game::Hero& hero) {
  if (flag_before != 0 || flag != 1) return;
  const auto count = [&](const std::array<std::string, 5>& items) {
    return std::count(items.begin(), items.end(), item);
  };
  if (count(hero.items) != count(before.items) + 1) {
    throw SoakFailure("the cave's " + std::string(item) + " counts as found, but no slot took it");
  }
}

// A drop in gold since the last key is a town's price, and the hero has what it bought: the inn
// fills the hit points, an arms shop's piece is worn, a guild's item sits in a slot that was
// free. The town menu's last answer, still held while the next one is asked, says which.
void check_gold_spent(const Owned& before, const game::Game& game) {
  const game::Hero& hero = game.hero;
  const Number spent = before.gold - hero.gold;
  if (spent <= 0) return;
  const Number answer = game.input.menu_choice;
  if (answer == game::town_choice::inn && spent == game::inn_price && hero.hp == hero.max_hp)
    return;
  if (answer == game::town_choice::arms) {
    for (const game::CastleTown* town : {&game::mikawa_castle, &game::ise_castle}) {
      for (const game::ArmsOffer& offer : town->arms) {
        const game::Gear& worn = hero.*offer.slot;
        if (offer.price == spent && worn.name == offer.name && worn.value == offer.value) return;
      }
    }
  }
  if (answer == game::town_choice::guild) {
    for (const game::GuildOffer& offer : game::guild_items) {
      if (offer.price != spent) continue;
      for (std::size_t s = 0; s < hero.items.size(); ++s) {
        if (before.items[s].empty() && hero.items[s] == offer.name) return;
      }
    }
  }
  throw SoakFailure(std::to_string(static_cast<long long>(spent)) +
                    " gold gone for nothing (the town menu's last answer " +
                    std::to_string(static_cast<long long>(answer)) + ")");
}

// From one key asked for to the next.
void check_step(const Owned& before, const game::Game& game) {
  const game::Hero& hero = game.hero;
  const game::WorldState& world = game.world;
  const bool medicine_found = before.cave_medicine_taken == 0 && world.cave_medicine_taken == 1;
  const bool password_found = before.password_found == 0 && world.password_found == 1;
  for (std::size_t s = 0; s < hero.items.size(); ++s) {
    const std::string& held = before.items[s];
    const std::string& now = hero.items[s];
    if (held.empty() || now == held) continue;
    // Only the battle empties a slot, by using what it held; the PASSWORD is never used up.
    if (now.empty() && held != "PASSWORD") continue;
    // A smoke bomb ends its battle at once, and the cave pass goes on to the find that the move
    // reached: the find may take the bomb's slot before the next key is asked for.
    const bool find_into_bombs_slot =
        held == "SMOKE BOMB" &&
        ((medicine_found && now == "MEDICINE") || (password_found && now == "PASSWORD"));
    if (find_into_bombs_slot) continue;
    throw SoakFailure("item slot " + std::to_string(s + 1) + " held \"" + held + "\" and now \"" +
                      now + "\"");
  }
  check_find("MEDICINE", before.cave_medicine_taken, world.cave_medicine_taken, before, hero);
  check_find("PASSWORD", before.password_found, world.password_found, before, hero);
  check_gold_spent(before, game);
}

// How far the soak got: what it played, so a reader can see that it reached the whole game.
struct Coverage {
  long long runs = 0;
  long long program_ends = 0;
  long long closes = 0;
  long long error_reports = 0;
  long long number_entries = 0;
  long long runs_healed = 0;
  long long runs_in_eastern_area = 0;
  long long runs_in_cave = 0;
  long long runs_with_password = 0;
  Number best_level = 0;
  Number most_gold = 0;
};

// The places a steered walk heads for, by place: the squares that do something, the edges
// and a square or two in the open.
std::vector<game::Square> targets_of(const game::WorldState& world) {
  using namespace game;
  if (world.subarea == subarea::village) {
    // A step below the gate leaves once the elder has healed the hero.
    return {elder_square, {village_gate.row + 1, village_gate.column}, {15, 10}, {13, 30}};
  }
  if (world.subarea == subarea::cave) {
    return {cave_exit, cave_medicine_square, password_square, {11, 35}};
  }
  // The town first: a hurt hero heads there. Column 0 is past the eastern area's west edge.
  if (world.area == area::eastern_area) {
    return {mikawa_castle.square, {10, 0}, village_entrance, cave_mouth};
  }
  return {ise_castle.square, village_entrance, cave_mouth, {15, kPictureColumns + 1}, {10, 30}};
}

// Random keys for whatever the game is doing, most of them of the kind a player would press
// there, and a walk that heads for one square after another.
class SoakKeys : public console::TokenSource {
 public:
  SoakKeys(const game::Game& game, std::uint64_t seed, long long run_events,
           std::atomic<long long>& progress)
      : game_(game), random_(seed), run_events_(run_events), progress_(progress) {}

  std::optional<ScriptToken> next_typed_ahead(Activity doing) override {
    if (doing == Activity::kErrorReport || events_ >= run_events_ || chance(0.99)) {
      return std::nullopt;
    }
    ScriptToken token = key(doing == Activity::kNumberEntry ? random_digit() : move());
    token.typed_ahead = true;
    token.text = "+" + token.text;
    return record(std::move(token));
  }

  std::optional<ScriptToken> next(Activity doing) override {
    check_state(game_);
    if (owned_) check_step(*owned_, game_);
    owned_ = owned(game_);
    if (doing == Activity::kNumberEntry && !typed_in_entry_) ++number_entries_;
    if (doing != Activity::kNumberEntry) typed_in_entry_ = false;
    if (events_ >= run_events_) return std::nullopt;
    return record(choose(doing));
  }

  // The screen, whose cursor's row shows which question is asked.
  void watch(const console::Screen& screen) { screen_ = &screen; }
  long long events() const { return events_; }
  long long number_entries() const { return number_entries_; }
  // The run's keys so far as a darvik-replay script.
  const std::string& script() const { return script_; }

 private:
  ScriptToken choose(Activity doing) {
    switch (doing) {
      case Activity::kKeyPoll:
        if (chance(0.0005)) return word(ScriptToken::Kind::kClose, "close");
        if (chance(0.05)) return word(ScriptToken::Kind::kNone, "none");
        if (chance(0.8)) return key(move());
        if (chance(0.15)) return key("0");
        return key(any_key());
      case Activity::kNumberEntry:
        return entry_key();
      case Activity::kPause:
        // A key that ends a pause stays queued for the next question: now and then only.
        if (chance(0.75)) return word(ScriptToken::Kind::kWait, "wait");
        if (chance(0.8)) return word(ScriptToken::Kind::kShift, "Shift");
        return key(chance(0.5) ? random_digit() : any_key());
      case Activity::kKeyWait:
        if (chance(0.2)) return word(ScriptToken::Kind::kShift, "Shift");
        return key(chance(0.5) ? move() : any_key());
      case Activity::kErrorReport:
        if (chance(0.005)) return word(ScriptToken::Kind::kClose, "close");
        if (chance(0.02)) return word(ScriptToken::Kind::kNo, "No");
        return word(ScriptToken::Kind::kYes, "Yes");
      case Activity::kProgramEnd:
        if (chance(0.1)) return word(ScriptToken::Kind::kShift, "Shift");
        return key(any_key());
    }
    return word(ScriptToken::Kind::kNone, "none");
  }

  // Mostly one digit and Enter, as the menus want; now and then more digits, an empty answer,
  // a rub-out or a key that cannot make a number.
  ScriptToken entry_key() {
    if (chance(0.0005)) return word(ScriptToken::Kind::kClose, "close");
    const bool typed = typed_in_entry_;
    typed_in_entry_ = true;
    if (typed ? chance(0.9) : chance(0.04)) {
      typed_in_entry_ = false;
      return key("Enter");
    }
    if (!typed && chance(0.9)) return key(answer());
    if (chance(0.85)) return key(random_digit());
    if (chance(0.3)) return key("Backspace");
    return key(any_key());
  }

  // An answer a player might give: in battle FIGHT against a standing enemy, and when hurt a
  // flight or a healing item; elsewhere any of the menus' numbers.
  std::string answer() {
    if (screen_ == nullptr) return random_digit();
    if (!battle_on_screen()) return town_answer();
    const game::Hero& hero = game_.hero;
    if (asked(game::command_menu)) {
      const bool hurt = hero.hp * 2 < hero.max_hp;
      if (hurt && chance(0.8)) return usable_item() ? "2" : "4";
      if (chance(0.15)) return "4";
      return chance(0.85) ? "1" : random_digit();
    }
    if (asked(game::item_question)) {
      if (const std::optional<std::size_t> slot = usable_item()) return std::to_string(*slot + 1);
      return random_digit();
    }
    std::vector<std::size_t> standing;
    for (std::size_t s = 0; s < game_.battle.enemies.size(); ++s) {
      if (game_.battle.enemies[s].hp > 0) standing.push_back(s);
    }
    if (standing.empty() || chance(0.15)) return random_digit();
    return std::to_string(standing[below(standing.size())] + 1);
  }
  // At a town's menu the inn when hurt, then the shops or the way out; any number to buy.
  std::string town_answer() {
    if (!asked(game::town_menu)) return random_digit();
    const game::Hero& hero = game_.hero;
    if (hero.hp < hero.max_hp && game::can_pay(hero, game::inn_price) && chance(0.8)) return "1";
    return std::string(1, "2344"[below(4)]);
  }
  // A battle is on while its command menu stands on the screen: each round prints it before it
  // asks for a key, and a town's menu clears it.
  bool battle_on_screen() const {
    if (screen_ == nullptr) return false;
    for (int row = 1; row <= console::kRows; ++row) {
      if (starts_row(row, game::command_menu)) return true;
    }
    return false;
  }
  // Whether the number being typed answers this prompt: the prompt starts the cursor's row.
  bool asked(std::string_view prompt) const { return starts_row(screen_->cursor_row(), prompt); }
  bool starts_row(int row, std::string_view text) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (screen_->cell(row, static_cast<int>(i) + 1).ch != static_cast<unsigned char>(text[i])) {
        return false;
      }
    }
    return true;
  }
  std::optional<std::size_t> usable_item() const {
    for (std::size_t s = 0; s < game_.hero.items.size(); ++s) {
      const std::string& item = game_.hero.items[s];
      if (item == "MEDICINE" || item == "BODY HEALER" || item == "SMOKE BOMB") return s;
    }
    return std::nullopt;
  }

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  // A move toward the current target, now and then a random one; a new target once reached.
  // Hurt, with the inn's price, the hero heads for the town of his area.
  std::string move() {
    const game::Hero& hero = game_.hero;
    const std::vector<game::Square> targets = targets_of(game_.world);
    const bool hurt = hero.hp * 2 < hero.max_hp && game::can_pay(hero, game::inn_price) &&
                      game_.world.subarea == game::subarea::none;
    if (hurt) {
      target_ = targets.front();
      steps_ = 0;
    } else if (!target_ || steps_ > 120 || game::hero_on(hero, *target_)) {
      target_ = targets[below(targets.size())];
      if (chance(0.1)) target_ = game::Square{Number(below(34)) - 1, Number(below(84)) - 1};
      steps_ = 0;
    }
    ++steps_;
    if (chance(0.25)) return std::string(1, "8624"[below(4)]);
    const bool by_row = hero.row != target_->row && (hero.column == target_->column || chance(0.5));
    if (by_row) return hero.row > target_->row ? "8" : "2";
    return hero.column > target_->column ? "4" : "6";
  }
  std::string random_digit() {
    // In battle FIGHT and the first enemy most often; elsewhere the menus' numbers, 1 to 4.
    if (battle_on_screen() && chance(0.6)) return "1";
    if (chance(0.7)) return std::string(1, "1234"[below(4)]);
    return std::string(1, static_cast<char>('0' + below(10)));
  }
  std::string any_key() {
    static const std::vector<std::string> keys = {
        "Enter", "Backspace", "Esc", "Space", "Tab", "Up", "Down", "Left", "Right", "F1",
        "F12",   "a",         "Z",   "-",     ".",   "E",  "e",    "5",    "9",     "0"};
    return keys[below(keys.size())];
  }

  static ScriptToken word(ScriptToken::Kind kind, std::string text) {
    ScriptToken token;
    token.kind = kind;
    token.text = std::move(text);
    return token;
  }
  ScriptToken key(const std::string& name) {
    console::ScriptReader reader(name);
    ScriptToken token = *reader.next(Activity::kKeyPoll);
    return token;
  }
  ScriptToken record(ScriptToken token) {
    token.number = ++events_;
    progress_.fetch_add(1, std::memory_order_relaxed);
    script_ += token.text;
    script_ += events_ % 16 == 0 ? '\n' : ' ';
    return token;
  }

  const game::Game& game_;
  std::optional<Owned> owned_;  // when the last key was asked for
  const console::Screen* screen_ = nullptr;
  std::mt19937_64 random_;
  long long run_events_;
  std::atomic<long long>& progress_;
  long long events_ = 0;
  long long number_entries_ = 0;
  std::optional<game::Square> target_;
  int steps_ = 0;
  bool typed_in_entry_ = false;  // a key of the current number entry has been given
  std::string script_;
};

long status_kb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

[[noreturn]] void fail(const std::string& what, long long run, double time_of_day,
                       const std::string& script) {
  const std::string file = "soak-failure-run-" + std::to_string(run) + ".txt";
  std::ofstream(file) << std::setprecision(17) << "# darvik-replay --time " << time_of_day << " "
                      << file << "\n"
                      << script << "\n";
  std::fprintf(stderr, "darvik-soak: run %lld (--time %.17g): %s\nits keys: %s\n", run, time_of_day,
               what.c_str(), file.c_str());
  std::exit(1);
}

struct Options {
  long long events = 1'000'000;
  long long first_seed = 1;
  long long run_events = 20'000;
};

// The options, each a name and a whole number of at least 1; nothing for anything else.
std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    long long* value = name == "--events"       ? &options.events
                       : name == "--seed"       ? &options.first_seed
                       : name == "--run-events" ? &options.run_events
                                                : nullptr;
    if (value == nullptr || i + 1 == argc) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    *value = std::strtoll(argv[i + 1], &end, 10);
    if (*argv[i + 1] == '\0' || *end != '\0' || errno != 0 || *value < 1) return std::nullopt;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse_options(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: darvik-soak [--events N] [--seed S] [--run-events M]\n");
    return 2;
  }
  const long long total = options->events;
  const long long first_seed = options->first_seed;
  const long long run_events = options->run_events;

  // A run that stops asking for keys is a hang: the watchdog ends the soak.
  std::atomic<long long> progress{0};
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    long long seen = -1;
    while (!done) {
      for (int i = 0; i < 300 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (done) break;
      const long long now = progress.load();
      if (now == seen) {
        std::fprintf(stderr, "darvik-soak: no key asked for in 30 s: a hang\n");
        std::_Exit(1);
      }
      seen = now;
    }
  });

  const auto start = std::chrono::steady_clock::now();
  Coverage coverage;
  long long events = 0;
  long baseline_kb = -1;
  long worst_growth_kb = 0;
  for (long long run = first_seed; events < total; ++run) {
    // Seeds spread over the day, as players start at any time.
    const double time_of_day = std::fmod(static_cast<double>(run) * 7919.31, 86400.0);
    game::Game game;
    auto keys = std::make_unique<SoakKeys>(game, static_cast<std::uint64_t>(run),
                                           std::min(run_events, total - events), progress);
    SoakKeys& soak_keys = *keys;
    console::HeadlessRun headless(std::move(keys), time_of_day);
    soak_keys.watch(headless.screen());
    headless.backend().send_events_to([&](const std::string& event) {
      if (event == "program end") ++coverage.program_ends;
      if (event == "window closed") ++coverage.closes;
      if (event.rfind("error", 0) == 0) ++coverage.error_reports;
    });
    try {
      headless.play([&](console::Console& con) { game::begin_game(game, con); });
      check_state(game);
    } catch (const SoakFailure& failure) {
      fail(failure.what(), run, time_of_day, soak_keys.script());
    } catch (const console::ScriptError& error) {
      fail(std::string("a key the game could not take: ") + error.what(), run, time_of_day,
           soak_keys.script());
    }
    events += soak_keys.events();
    ++coverage.runs;
    coverage.number_entries += soak_keys.number_entries();
    coverage.runs_healed += game.world.elder_scene_done == 1;
    coverage.runs_in_eastern_area += game.world.area == game::area::eastern_area;
    coverage.runs_in_cave += game.world.cave_medicine_taken == 1 || game.world.password_found == 1;
    coverage.runs_with_password += game.world.password_found == 1;
    coverage.best_level = std::max(coverage.best_level, game.hero.level);
    coverage.most_gold = std::max(coverage.most_gold, game.hero.gold);

    // Memory after the first tenth of the soak is the baseline; it must not creep up.
    const long rss_kb = status_kb("VmRSS:");
    if (baseline_kb < 0 && events >= total / 10) baseline_kb = rss_kb;
    if (baseline_kb >= 0) worst_growth_kb = std::max(worst_growth_kb, rss_kb - baseline_kb);
  }
  done = true;
  watchdog.join();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "events: %lld in %lld runs (seeds %lld to %lld), %.1f s\n"
      "peak memory: %ld kB resident; growth after the first tenth: %ld kB%s\n"
      "played: %lld number entries, %lld error reports, %lld program ends, %lld closes\n"
      "reached: healed in %lld runs, eastern area in %lld, cave finds in %lld, password in "
      "%lld; best level %.0f, most gold %.0f\n",
      events, coverage.runs, first_seed, first_seed + coverage.runs - 1, seconds,
      status_kb("VmHWM:"), worst_growth_kb,
      sanitized() ? " (the sanitizer's quarantine; not checked)" : "", coverage.number_entries,
      coverage.error_reports, coverage.program_ends, coverage.closes, coverage.runs_healed,
      coverage.runs_in_eastern_area, coverage.runs_in_cave, coverage.runs_with_password,
      static_cast<double>(coverage.best_level), static_cast<double>(coverage.most_gold));
  // The sanitizers' own allocators hold freed memory back, so only a plain build is measured.
  constexpr long kFlatKb = 4096;
  if (!sanitized() && worst_growth_kb > kFlatKb) {
    std::fprintf(stderr, "darvik-soak: memory grew by %ld kB over the soak\n", worst_growth_kb);
    return 1;
  }
  return 0;
}
