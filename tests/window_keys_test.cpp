// The window's keyboard: what each press enters in the queue.
#include "console/window_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace console {
namespace {

// Turns a key_for_press result into the wording of the table's last column, so that one string can
// state no key, a plain character or an extended scan code. The prefix keeps equal numbers apart:
// scan 72 is the Up key, while char 72 would be a capital H. The optional is tested first because
// reading through an empty one is undefined.
std::string describe(const std::optional<Key>& key) {
  if (!key) return "nothing";
  return key->extended ? "scan " + std::to_string(key->code) : "char " + std::to_string(key->code);
}

// The rows call key_for_press directly, with no window or events, so a case needs just a key
// symbol and a modifier mask. The mask can change the kind of code as well as its number: SDLK_a
// gives char 97 alone, char 65 with Shift, char 1 with Ctrl and scan 30 with Alt.
TEST(WindowKeys, PressesGiveTheQueueCodes) {
  struct Case {
    SDL_Keycode sym;
    // Held modifiers and lock states share this mask and are combined with |. Caps Lock and Shift
    // cancel out for a letter, so SDLK_a with both is back at char 97.
    std::uint16_t mod;
    // Must follow the wording of describe exactly, since the two are compared as strings.
    std::string expected;
  };
  const std::vector<Case> cases = {
      {SDLK_6, KMOD_NONE, "char 54"},
      {SDLK_0, KMOD_NONE, "char 48"},
      {SDLK_RETURN, KMOD_NONE, "char 13"},
      {SDLK_KP_ENTER, KMOD_NONE, "char 13"},
      {SDLK_BACKSPACE, KMOD_NONE, "char 8"},
      {SDLK_ESCAPE, KMOD_NONE, "char 27"},
      {SDLK_SPACE, KMOD_NONE, "char 32"},
      {SDLK_TAB, KMOD_NONE, "char 9"},
      {SDLK_MINUS, KMOD_NONE, "char 45"},
      {SDLK_PERIOD, KMOD_NONE, "char 46"},
      {SDLK_a, KMOD_NONE, "char 97"},
      {SDLK_a, KMOD_LSHIFT, "char 65"},
      {SDLK_a, KMOD_CAPS, "char 65"},
      {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, "char 97"},
      {SDLK_a, KMOD_LCTRL, "char 1"},
      {SDLK_a, KMOD_LALT, "scan 30"},
      {SDLK_1, KMOD_LSHIFT, "char 33"},
      {SDLK_EQUALS, KMOD_LSHIFT, "char 43"},
      {SDLK_SLASH, KMOD_RSHIFT, "char 63"},
      {SDLK_1, KMOD_LALT, "scan 120"},
      {SDLK_UP, KMOD_NONE, "scan 72"},
      {SDLK_DOWN, KMOD_NONE, "scan 80"},
      {SDLK_LEFT, KMOD_NONE, "scan 75"},
      {SDLK_RIGHT, KMOD_NONE, "scan 77"},
      {SDLK_HOME, KMOD_NONE, "scan 71"},
      {SDLK_END, KMOD_NONE, "scan 79"},
      {SDLK_PAGEUP, KMOD_NONE, "scan 73"},
      {SDLK_PAGEDOWN, KMOD_NONE, "scan 81"},
      {SDLK_INSERT, KMOD_NONE, "scan 82"},
      {SDLK_DELETE, KMOD_NONE, "scan 83"},
      {SDLK_F1, KMOD_NONE, "scan 59"},
      {SDLK_F10, KMOD_NONE, "scan 68"},
      {SDLK_F11, KMOD_NONE, "scan 133"},
      {SDLK_F12, KMOD_NONE, "scan 134"},
      {SDLK_F1, KMOD_LSHIFT, "scan 84"},
      {SDLK_LEFT, KMOD_LCTRL, "scan 115"},
      // Keypad digits are digits only with Num Lock on and Shift up.
      {SDLK_KP_8, KMOD_NUM, "char 56"},
      {SDLK_KP_0, KMOD_NUM, "char 48"},
      {SDLK_KP_PERIOD, KMOD_NUM, "char 46"},
      {SDLK_KP_8, KMOD_NONE, "scan 72"},
      {SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, "scan 72"},
      {SDLK_KP_7, KMOD_NONE, "scan 71"},
      {SDLK_KP_9, KMOD_NONE, "scan 73"},
      {SDLK_KP_4, KMOD_NONE, "scan 75"},
      {SDLK_KP_6, KMOD_NONE, "scan 77"},
      {SDLK_KP_1, KMOD_NONE, "scan 79"},
      {SDLK_KP_2, KMOD_NONE, "scan 80"},
      {SDLK_KP_3, KMOD_NONE, "scan 81"},
      {SDLK_KP_0, KMOD_NONE, "scan 82"},
      {SDLK_KP_PERIOD, KMOD_NONE, "scan 83"},
      {SDLK_KP_5, KMOD_NONE, "nothing"},
      {SDLK_KP_MINUS, KMOD_NONE, "char 45"},
      // Modifiers and lock keys alone enter nothing.
      {SDLK_LSHIFT, KMOD_LSHIFT, "nothing"},
      {SDLK_RCTRL, KMOD_RCTRL, "nothing"},
      {SDLK_LALT, KMOD_LALT, "nothing"},
      {SDLK_CAPSLOCK, KMOD_CAPS, "nothing"},
      {SDLK_NUMLOCKCLEAR, KMOD_NUM, "nothing"},
      {SDLK_SCROLLLOCK, KMOD_NONE, "nothing"},
      {SDLK_LGUI, KMOD_LGUI, "nothing"},
  };
  for (const Case& c : cases) {
    // A mismatch does not end the loop, so the streamed symbol and mask are needed to tell which
    // row failed.
    EXPECT_EQ(describe(key_for_press(c.sym, c.mod)), c.expected)
        << "key " << c.sym << " with modifiers " << c.mod;
  }
}

}  // namespace
}  // namespace console
