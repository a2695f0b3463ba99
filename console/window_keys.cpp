/*
 * Turns one SDL key press and its modifier state into a character, a scan code or nothing.
 * key_for_press tries its rules in a fixed order and the first that knows the key decides: the
 * keypad table, the cursor and function key table, the fixed keys, letters, then other printable
 * ASCII. It keeps no state between calls, so the same press gives the same key.
 * WindowDisplay::key_down hands the result to the backend, and an empty result stops the key
 * repeat.
 */
#include "console/window_keys.h"

#include <array>
#include <string_view>

#include "console/key_names.h"

namespace console {

namespace {

// One row per key, one column per modifier; key_for_press reads a single column, so a 0 there ends
// the lookup with no key.
struct ExtendedKey {
  SDL_Keycode sym;
  std::uint8_t plain, shift, ctrl, alt;  // scan codes; 0: that combination gives nothing
};

// Cursor and function keys: a zero byte and these scan codes; alone, the key's own.
constexpr std::array<ExtendedKey, 22> kExtendedKeys{{
    {SDLK_UP, scan_code("Up"), 72, 0, 0},         {SDLK_DOWN, scan_code("Down"), 80, 0, 0},
    {SDLK_LEFT, scan_code("Left"), 75, 115, 0},   {SDLK_RIGHT, scan_code("Right"), 77, 116, 0},
    {SDLK_HOME, scan_code("Home"), 71, 119, 0},   {SDLK_END, scan_code("End"), 79, 117, 0},
    {SDLK_PAGEUP, scan_code("PgUp"), 73, 132, 0}, {SDLK_PAGEDOWN, scan_code("PgDn"), 81, 118, 0},
    {SDLK_INSERT, scan_code("Ins"), 82, 0, 0},    {SDLK_DELETE, scan_code("Del"), 83, 0, 0},
    {SDLK_F1, scan_code("F1"), 84, 94, 104},      {SDLK_F2, scan_code("F2"), 85, 95, 105},
    {SDLK_F3, scan_code("F3"), 86, 96, 106},      {SDLK_F4, scan_code("F4"), 87, 97, 107},
    {SDLK_F5, scan_code("F5"), 88, 98, 108},      {SDLK_F6, scan_code("F6"), 89, 99, 109},
    {SDLK_F7, scan_code("F7"), 90, 100, 110},     {SDLK_F8, scan_code("F8"), 91, 101, 111},
    {SDLK_F9, scan_code("F9"), 92, 102, 112},     {SDLK_F10, scan_code("F10"), 93, 103, 113},
    {SDLK_F11, scan_code("F11"), 135, 137, 139},  {SDLK_F12, scan_code("F12"), 136, 138, 140},
}};

struct KeypadKey {
  SDL_Keycode sym;
  char digit;
  std::uint8_t scan;  // 0: the key gives nothing without Num Lock (keypad 5)
};

// Without Num Lock the keypad is the cursor keys.
constexpr std::array<KeypadKey, 11> kKeypadKeys{{
    {SDLK_KP_0, '0', scan_code("Ins")},
    {SDLK_KP_1, '1', scan_code("End")},
    {SDLK_KP_2, '2', scan_code("Down")},
    {SDLK_KP_3, '3', scan_code("PgDn")},
    {SDLK_KP_4, '4', scan_code("Left")},
    {SDLK_KP_5, '5', 0},
    {SDLK_KP_6, '6', scan_code("Right")},
    {SDLK_KP_7, '7', scan_code("Home")},
    {SDLK_KP_8, '8', scan_code("Up")},
    {SDLK_KP_9, '9', scan_code("PgUp")},
    {SDLK_KP_PERIOD, '.', scan_code("Del")},
}};

// What Shift makes of the US layout's keys that are not letters.
char shifted(char c) {
  // The two strings are matched by position and must stay equally long and in the same order: '2'
  // is at index 1, which gives '@'.
  constexpr std::string_view kPlain = "1234567890-=[]\\;',./`";
  constexpr std::string_view kShifted = "!@#$%^&*()_+{}|:\"<>?~";
  const auto at = kPlain.find(c);
  return at == std::string_view::npos ? c : kShifted[at];
}

// Alt with a letter gives the letter key's scan code.
std::uint8_t letter_scan(char letter) {
  // Scan codes run on without a gap within a row, so a letter's code is its row's first plus its
  // index: 's' is 30 + 1 = 31.
  constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr std::uint8_t kFirst[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    const auto at = kRows[row].find(letter);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(kFirst[row] + at);
  }
  return 0;
}

}  // namespace

std::optional<Key> key_for_press(SDL_Keycode sym, std::uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;

  for (const KeypadKey& k : kKeypadKeys) {
    if (k.sym != sym) continue;
    // Shift suspends Num Lock: with both, keypad 4 gives Left instead of '4'. Ctrl and Alt change
    // nothing for these keys.
    if ((mod & KMOD_NUM) && !shift) return Key::character(static_cast<std::uint8_t>(k.digit));
    if (k.scan == 0) return std::nullopt;
    return Key::scan(k.scan);
  }
  for (const ExtendedKey& k : kExtendedKeys) {
    if (k.sym != sym) continue;
    // With several modifiers held, Alt wins over Ctrl and Ctrl over Shift: Ctrl+Shift+F1 gives 94,
    // Ctrl+Alt+F1 gives 104.
    const std::uint8_t code = alt ? k.alt : ctrl ? k.ctrl : shift ? k.shift : k.plain;
    if (code == 0) return std::nullopt;
    return Key::scan(code);
  }
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::character(kEnter);
    case SDLK_BACKSPACE:
      return Key::character(ctrl ? 127 : kBackspace);
    case SDLK_ESCAPE:
      return Key::character(kEscape);
    case SDLK_TAB:
      return shift ? Key::scan(15) : Key::character(9);
    case SDLK_KP_DIVIDE:
      return Key::character('/');
    case SDLK_KP_MULTIPLY:
      return Key::character('*');
    case SDLK_KP_MINUS:
      return Key::character('-');
    case SDLK_KP_PLUS:
      return Key::character('+');
    default:
      break;
  }
  if (sym >= 'a' && sym <= 'z') {
    const char letter = static_cast<char>(sym);
    if (alt) return Key::scan(letter_scan(letter));
    // Ctrl+A to Ctrl+Z give the control characters 1 to 26, so Ctrl+C is 3.
    if (ctrl) return Key::character(static_cast<std::uint8_t>(letter - 'a' + 1));
    // Shift and Caps Lock cancel each other out; SDL's letter codes are lower case whatever the
    // modifiers, so capitals are made here.
    const bool upper = shift != ((mod & KMOD_CAPS) != 0);
    return Key::character(static_cast<std::uint8_t>(upper ? letter - 'a' + 'A' : letter));
  }
  if (sym >= ' ' && sym < 127) {
    const char c = static_cast<char>(sym);
    if (alt) {
      // Alt with the top row: 1-9 and 0 give 120-129, "-" 130 and "=" 131.
      constexpr std::string_view kTopRow = "1234567890-=";
      const auto at = kTopRow.find(c);
      if (at == std::string_view::npos) return std::nullopt;
      return Key::scan(static_cast<std::uint8_t>(120 + at));
    }
    // Ctrl with a digit, a punctuation mark or the space bar enters nothing.
    if (ctrl) return std::nullopt;
    return Key::character(static_cast<std::uint8_t>(shift ? shifted(c) : c));
  }
  return std::nullopt;
}

}  // namespace console
