// Binds each character given (as U+XXXX code points) to a key of its own that had no symbols, so
// that xdotool types it with that key instead of binding a spare key just before each press:
// the window fetched the keymap after such a binding was already undone at times, and read the
// key as nothing or as the character bound before.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "bind_keys: cannot connect to the display\n");
    return 1;
  }
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)), nullptr);
  if (!mapping) return 1;
  const int perKey = mapping->keysyms_per_keycode;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
  int argument = 1;
  for (int key = 0; key < count && argument < argc; ++key) {
    bool unused = true;
    for (int column = 0; column < perKey; ++column) unused = unused && keysyms[key * perKey + column] == 0;
    if (!unused) continue;
    // X's keysym for a Unicode character is its code point above 0x1000000.
    const std::vector<xcb_keysym_t> bound(std::size_t(perKey), 0x1000000u + std::uint32_t(std::strtoul(argv[argument++] + 2, nullptr, 16)));
    xcb_change_keyboard_mapping(connection, 1, xcb_keycode_t(setup->min_keycode + key), std::uint8_t(perKey), bound.data());
  }
  std::free(mapping);
  const bool allBound = argument == argc;
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // waits for the changes
  xcb_disconnect(connection);
  if (!allBound) std::fprintf(stderr, "bind_keys: no free key left for %s\n", argv[argument]);
  return allBound ? 0 : 1;
}
