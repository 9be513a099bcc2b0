/*
 * Runs the ncurses screen: Open creates it, Show copies a grid onto it, and Read blocks until
 * there is a key, a click or a resize to report. Open must create the screen before it constructs
 * the object, because the constructor sets modes and defines keys on that screen. The global
 * screen pointer marks the terminal as taken until the destructor clears it, after which Open can
 * succeed again. Read leaves the meaning of keys to the CursesKeys member, which the constructor
 * extends with the sequences ncurses may not know.
 */
#include "platform/terminal/CursesTerminal.h"

#include <curses.h>
#include <unistd.h>

#include <array>
#include <clocale>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Messages.h"

namespace win32 {
namespace {

constexpr int kEscape = 0x1B;
// How long an escape waits for the key it may be Alt for, in milliseconds.
constexpr int kAltWait = 30;
// Codes for sequences the terminal description leaves out; ncurses leaves these free.
constexpr int kFirstDefinedCode = KEY_MAX + 1;

// ncurses keeps one screen per process.
SCREEN* openScreen = nullptr;

struct KnownSequence {
  const char* sequence;
  const char* capability;  // the extended name a description may give it
  TerminalKey key;
};

const std::array<KnownSequence, 4>& KnownSequences() {
  static const std::array<KnownSequence, 4> sequences{{
      {"\033[6;5~", "kNXT5", TerminalKey::Virtual(VK_NEXT, HeadlessDriver::kControl)},
      {"\033[5;5~", "kPRV5", TerminalKey::Virtual(VK_PRIOR, HeadlessDriver::kControl)},
      {"\033[21;2~", nullptr, TerminalKey::Virtual(VK_F10, HeadlessDriver::kShift)},
      {"\033[Z", nullptr, TerminalKey::Virtual(VK_TAB, HeadlessDriver::kShift)},
  }};
  return sequences;
}

attr_t AttributesOf(unsigned attributes) {
  attr_t shown = A_NORMAL;
  if ((attributes & kBold) != 0) shown |= A_BOLD;
  if ((attributes & kDim) != 0) shown |= A_DIM;
  if ((attributes & kReverse) != 0) shown |= A_REVERSE;
  if ((attributes & kUnderline) != 0) shown |= A_UNDERLINE;
  return shown;
}

// The code ncurses gives a named extended key, or 0.
int CodeOfCapability(const char* capability) {
  if (capability == nullptr) return 0;
  // ncurses hands out the codes of extended keys at run time, above KEY_MAX, so they can be found
  // only by comparing names.
  for (int code = KEY_MIN; code < KEY_MAX + 512; ++code) {
    const char* name = keyname(code);
    if (name != nullptr && std::string_view(name) == capability) return code;
  }
  return 0;
}

}  // namespace

bool CursesTerminal::Available() { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }

std::unique_ptr<CursesTerminal> CursesTerminal::Open(std::string& error) {
  if (!Available()) {
    error = "there is no terminal: standard input and output are not a terminal";
    return nullptr;
  }
  if (openScreen != nullptr) {
    error = "the terminal is in use already";
    return nullptr;
  }
  // Has to come before newterm, since ncurses goes by the character locale when it reads and
  // writes wide characters.
  std::setlocale(LC_CTYPE, "");
  openScreen = newterm(nullptr, stdout, stdin);
  if (openScreen == nullptr) {
    error = "the terminal type is not known (TERM)";
    return nullptr;
  }
  return std::unique_ptr<CursesTerminal>(new CursesTerminal());
}

CursesTerminal::CursesTerminal() {
  set_escdelay(kAltWait);
  // Raw mode delivers Ctrl+C, Ctrl+Z and the like as characters, where they would otherwise raise
  // signals.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON3_PRESSED | BUTTON3_CLICKED, nullptr);
  // With no interval ncurses doesn't hold a press back to see whether a release makes it a click.
  mouseinterval(0);
  DefineMissingKeys();
}

CursesTerminal::~CursesTerminal() {
  endwin();
  delscreen(openScreen);
  openScreen = nullptr;
}

void CursesTerminal::DefineMissingKeys() {
  int next = kFirstDefinedCode;
  for (const KnownSequence& known : KnownSequences()) {
    int code = CodeOfCapability(known.capability);
    if (code == 0) code = key_defined(known.sequence);
    // key_defined gives 0 for an unbound sequence and a negative value for one that conflicts with
    // a longer or shorter binding, so only a positive code can be reused.
    if (code <= 0) {
      code = next++;
      define_key(known.sequence, code);
    }
    keys_.Add(code, known.key);
  }
}

int CursesTerminal::columns() const { return COLS; }

int CursesTerminal::rows() const { return LINES; }

void CursesTerminal::Show(const CellGrid& grid) {
  erase();
  // The terminal may have shrunk since the grid was composed, so only cells that both have are
  // drawn.
  for (int row = 0; row < std::min(grid.rows(), LINES); ++row) {
    for (int column = 0; column < std::min(grid.columns(), COLS); ++column) {
      const Cell* cell = grid.At(column, row);
      bool surrogate = cell->character >= 0xD800 && cell->character <= 0xDFFF;
      // A surrogate alone is no character and shows as '?'. The second element ends the string, as
      // setcchar requires.
      wchar_t text[2] = {surrogate ? L'?' : static_cast<wchar_t>(cell->character), L'\0'};
      cchar_t shown{};
      setcchar(&shown, text, AttributesOf(cell->attributes), 0, nullptr);
      mvadd_wch(row, column, &shown);
    }
  }
  bool cursor = grid.cursorRow() >= 0;
  curs_set(cursor ? 1 : 0);
  // Follows the cell loop because each mvadd_wch moves the cursor.
  if (cursor) move(grid.cursorRow(), grid.cursorColumn());
  refresh();
}

TerminalEvent CursesTerminal::Read() {
  while (true) {
    wint_t value = 0;
    int kind = get_wch(&value);
    if (kind == ERR) continue;
    bool keyCode = kind == KEY_CODE_YES;
    if (keyCode && value == KEY_RESIZE) return TerminalEvent::Resize();
    if (keyCode && value == KEY_MOUSE) {
      MEVENT mouse{};
      if (getmouse(&mouse) != OK) continue;
      bool right = (mouse.bstate & (BUTTON3_PRESSED | BUTTON3_CLICKED)) != 0;
      return TerminalEvent::Click(right, mouse.x, mouse.y);
    }
    bool alt = false;
    bool escapeAlone = escapeAlone_;
    escapeAlone_ = false;
    if (!keyCode && value == kEscape && !escapeAlone) {
      // An escape followed at once by a key is Alt with that key.
      timeout(kAltWait);
      wint_t next = 0;
      int nextKind = get_wch(&next);
      // Waits without limit again; otherwise the next read would give ERR every 30 ms and the loop
      // would keep turning.
      timeout(-1);
      // A second escape is a key of its own: Escape pressed twice closes two things.
      if (nextKind == OK && next == kEscape) {
        // The second escape goes back into the queue. This call reports the first as Escape, and
        // the flag makes the next one report the second without waiting for an Alt partner.
        unget_wch(next);
        escapeAlone_ = true;
      } else if (nextKind != ERR) {
        alt = true;
        value = next;
        keyCode = nextKind == KEY_CODE_YES;
      }
    }
    TerminalKey key = keys_.Decode(static_cast<int>(value), keyCode, alt);
    if (key.kind != TerminalKey::Kind::kNone) return TerminalEvent::Key(key);
  }
}

}  // namespace win32
