/*
 * Turns an SDL key symbol and its modifier bits into at most one queue entry, either a character
 * code or a scan code. The keypad table is searched first, then the cursor and function keys, then
 * the keys named in the switch, and last the letters and the rest of printable ASCII. The first
 * match decides, even when it decides on nothing. The tables are constant and no state is kept
 * between calls, so the result depends on the arguments alone.
 */
#include "console/window_keys.h"

#include <array>
#include <string_view>

namespace console {

namespace {

struct ExtendedKey {
  SDL_Keycode sym;
  std::uint8_t plain, shift, ctrl, alt;  // scan codes; 0: that combination gives nothing
};

// Cursor and function keys: a zero byte and these scan codes.
constexpr std::array<ExtendedKey, 22> kExtendedKeys{{
    {SDLK_UP, 72, 72, 0, 0},        {SDLK_DOWN, 80, 80, 0, 0},       {SDLK_LEFT, 75, 75, 115, 0},
    {SDLK_RIGHT, 77, 77, 116, 0},   {SDLK_HOME, 71, 71, 119, 0},     {SDLK_END, 79, 79, 117, 0},
    {SDLK_PAGEUP, 73, 73, 132, 0},  {SDLK_PAGEDOWN, 81, 81, 118, 0}, {SDLK_INSERT, 82, 82, 0, 0},
    {SDLK_DELETE, 83, 83, 0, 0},    {SDLK_F1, 59, 84, 94, 104},      {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},     {SDLK_F4, 62, 87, 97, 107},      {SDLK_F5, 63, 88, 98, 108},
    {SDLK_F6, 64, 89, 99, 109},     {SDLK_F7, 65, 90, 100, 110},     {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},    {SDLK_F10, 68, 93, 103, 113},    {SDLK_F11, 133, 135, 137, 139},
    {SDLK_F12, 134, 136, 138, 140},
}};

struct KeypadKey {
  SDL_Keycode sym;
  char digit;
  std::uint8_t scan;  // 0: the key gives nothing without Num Lock (keypad 5)
};

constexpr std::array<KeypadKey, 11> kKeypadKeys{{
    {SDLK_KP_0, '0', 82},
    {SDLK_KP_1, '1', 79},
    {SDLK_KP_2, '2', 80},
    {SDLK_KP_3, '3', 81},
    {SDLK_KP_4, '4', 75},
    {SDLK_KP_5, '5', 0},
    {SDLK_KP_6, '6', 77},
    {SDLK_KP_7, '7', 71},
    {SDLK_KP_8, '8', 72},
    {SDLK_KP_9, '9', 73},
    {SDLK_KP_PERIOD, '.', 83},
}};

// What Shift makes of the US layout's keys that are not letters.
char shifted(char c) {
  // The two strings pair up by position, so they must keep the same length and order: '2' is at
  // index 1, which gives '@'. A character not listed, such as the blank, comes back unchanged.
  constexpr std::string_view kPlain = "1234567890-=[]\\;',./`";
  constexpr std::string_view kShifted = "!@#$%^&*()_+{}|:\"<>?~";
  const auto at = kPlain.find(c);
  return at == std::string_view::npos ? c : kShifted[at];
}

// Alt with a letter gives the letter key's scan code.
std::uint8_t letter_scan(char letter) {
  // Scan codes run on along each row from its first key: 's' is at index 1 of the second row, so
  // it gives 30 + 1 = 31.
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
    // Shift cancels Num Lock, so keypad 8 with both gives scan code 72, just as it does with
    // neither. Ctrl and Alt make no difference on these keys.
    if ((mod & KMOD_NUM) && !shift) return Key::character(static_cast<std::uint8_t>(k.digit));
    if (k.scan == 0) return std::nullopt;
    return Key::scan(k.scan);
  }
  for (const ExtendedKey& k : kExtendedKeys) {
    if (k.sym != sym) continue;
    // With several modifiers down, Alt wins over Ctrl and Ctrl over Shift: Ctrl+Shift+F1 gives 94.
    // Alt+Up gives nothing, although Up alone gives 72.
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
  // Letters must be taken before the printable range below, which contains them too and would
  // refuse them with Ctrl or Alt.
  if (sym >= 'a' && sym <= 'z') {
    const char letter = static_cast<char>(sym);
    if (alt) return Key::scan(letter_scan(letter));
    if (ctrl) return Key::character(static_cast<std::uint8_t>(letter - 'a' + 1));
    // Shift and Caps Lock undo each other: with both on, the letter stays lower case.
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
    if (ctrl) return std::nullopt;
    return Key::character(static_cast<std::uint8_t>(shift ? shifted(c) : c));
  }
  return std::nullopt;
}

}  // namespace console
