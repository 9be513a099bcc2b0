// A person at the test's display (the private Xvfb of its Wine prefix), for tests of windows
// that a Windows program shows to people: waiting for a window by its title and pressing keys
// in it, through xdotool, as a person's keyboard reaches it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The X window whose title matches the extended regular expression, once it is visible; nothing
// when none shows within a minute.
std::optional<std::string> WaitForWindow(const std::string& title);

// Waits until no visible window's title matches; false when one still does after a minute.
bool WaitUntilGone(const std::string& title);

// Closes the window whose title matches with a key that closes it (Return, Escape), as a
// person does: after a moment to look at it, and again while it stays, since a key that comes
// before the window takes input is lost. False when no such window showed, when it went before
// the key was pressed, or when it stayed.
bool CloseWithKey(const std::string& title, const std::string& key);

// Types into the window whose title matches, as a person does: after a moment to look at it,
// the keys (such as "alt+d" to reach a field by its label's mnemonic), then the text, if any.
// False when no such window showed, it went first, or xdotool could not.
bool TypeInto(const std::string& title, const std::vector<std::string>& keys,
              const std::string& text);

// Gives the window the keyboard focus and presses the keys (xdotool's names: "Return",
// "Escape", "Delete", "y", ...) one after the other; false when xdotool could not.
bool PressKeys(const std::string& window, const std::vector<std::string>& keys);

}  // namespace testsupport
