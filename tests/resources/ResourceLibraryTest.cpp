// The resource libraries HKRUMNSS.DLL and HKRUNMRI.DLL as the module uses them: loaded from the
// resource directory, every string the module asks for present with the inserts its code fills
// in, strings loaded by handle and through the resource chain, the string blocks and resource
// types of the compiled scripts, and the icon of the sessions dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CString.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/LastError.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"
#include "platform/extras/PresenterScope.h"
#include "platform/linux/ResourceIcons.h"
#include "platform/win32/Resources.h"
#include "platform/extras/TextEdges.h"

namespace {

// Runs two compiled resource libraries through the calls that read strings, raw resources and
// icons. The fixture loads both before each test and releases them afterwards, so the tests share
// no library handles. One helper reads a string directly from the library's image, and that text
// is the yardstick for the copying calls, the resource chain and the message box. Look-ups that
// must fail are checked by return value and, in many cases, by last error as well, since the error
// tells a missing type, a missing name and a module without resources apart.
constexpr UINT kApplicationTitle = 57344;
constexpr UINT kFileServerNotActive = 70;
constexpr UINT kSessionsIcon = 9004;

// The directory and file name are joined with no separator between them, so the directory constant
// must end in one. A failed load is recorded but still returned as null, which is why callers
// assert on the handle before using it.
HMODULE LoadResourceLibrary(const char* fileName) {
  std::u16string path = win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + fileName);
  HMODULE library = LoadLibraryW(path.c_str());
  EXPECT_NE(library, nullptr) << win32::LastModuleErrorText();
  return library;
}

// With a buffer size of 0, LoadStringW takes the buffer argument as the address of a pointer and
// stores there where the text lies in the image. That text has no terminator, so the returned
// length must bound the copy. The result is empty both for an empty string and for a failed
// look-up.
std::u16string StringOf(HINSTANCE library, UINT id) {
  LPCWSTR text = nullptr;
  int length = LoadStringW(library, id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::u16string(text, length) : std::u16string();
}

class ResourceLibraryTest : public testing::Test {
 protected:
  // Both loads come before the assertions, so both handles are set whatever fails. A fatal failure
  // here skips the test body, but TearDown still runs.
  void SetUp() override {
    messages = LoadResourceLibrary("HKRUMNSS.DLL");
    pages = LoadResourceLibrary("HKRUNMRI.DLL");
    ASSERT_NE(messages, nullptr);
    ASSERT_NE(pages, nullptr);
  }
  // The icon test also calls this by hand in mid-test and then clears both handles, so the
  // automatic call afterwards does not release the same libraries twice.
  void TearDown() override {
    FreeLibrary(pages);
    FreeLibrary(messages);
  }

  HMODULE messages = nullptr;
  HMODULE pages = nullptr;
};

TEST_F(ResourceLibraryTest, EveryStringTheModuleUsesIsThereWithItsInserts) {
  struct Case {
    UINT id;
    int inserts;  // the highest %n the module's code fills in
  };
  const Case messageStrings[] = {
      {57344, 0},
      // share pages
      {26, 0}, {28, 1}, {30, 1}, {33, 0}, {34, 0}, {29, 1}, {31, 1},
      {35, 0}, {36, 0}, {37, 0}, {38, 0},
      {54, 0}, {57, 0}, {58, 0}, {59, 0}, {60, 0}, {93, 0}, {94, 0}, {105, 0},
      {40, 0}, {42, 1}, {44, 0}, {45, 0},
      // printer file browse dialog
      {22, 0}, {23, 0}, {56, 0}, {24, 0}, {25, 1}, {32, 1}, {27, 2}, {39, 0},
      // host messages; 106 and 107 are formatted with an empty insert
      {68, 1}, {69, 1}, {70, 0}, {71, 1}, {95, 0}, {106, 0}, {107, 0},
      // active sessions dialog
      {108, 2}, {109, 0}, {110, 0}, {111, 0}, {112, 0}, {113, 0},
  };
  for (const Case& c : messageStrings) {
    std::u16string text = StringOf(messages, c.id);
    EXPECT_FALSE(text.empty()) << "HKRUMNSS.DLL string " << c.id;
    // Marker %n must occur exactly when n is at most the declared count. String 27 declares 2, so
    // %1 and %2 must be found and %3 to %9 must not. An insert the code never fills thus fails
    // just like one the text lacks.
    for (int insert = 1; insert <= 9; ++insert) {
      std::u16string marker = u"%" + std::u16string(1, static_cast<char16_t>(u'0' + insert));
      EXPECT_EQ(text.find(marker) != std::u16string::npos, insert <= c.inserts)
          << "string " << c.id << " and insert %" << insert;
    }
  }
  EXPECT_FALSE(StringOf(pages, 4942).empty());
}

TEST_F(ResourceLibraryTest, StringsWithTheSameUseDiffer) {
  // The print type list is searched by text, and the preset library entries are told apart by
  // text: no entry may equal or begin another.
  const std::vector<std::vector<UINT>> groups = {{35, 36, 37, 38}, {23, 56, 24}, {33, 34}};
  // Each pair is compared in both directions, because "Ab" begins "Abc" but not the reverse.
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that a begins b or equals it. A missing string reads as empty, begins everything and so fails
  // here too.
  for (const auto& group : groups) {
    for (UINT a : group) {
      for (UINT b : group) {
        if (a == b) continue;
        EXPECT_NE(StringOf(messages, b).rfind(StringOf(messages, a), 0), 0u)
            << "string " << a << " begins string " << b;
      }
    }
  }
}

TEST_F(ResourceLibraryTest, LoadStringByHandleFollowsWindowsBufferRules) {
  std::u16string title = StringOf(messages, kApplicationTitle);
  // More than 4 characters are needed so that the 5-place buffer below really cuts the title.
  ASSERT_GT(title.size(), 4u);

  WCHAR whole[256];
  EXPECT_EQ(LoadStringW(messages, kApplicationTitle, whole, 256), static_cast<int>(title.size()));
  EXPECT_EQ(std::u16string(whole), title);

  // Five places hold 4 characters and the terminator, so the call returns 4, the number copied and
  // not the full length.
  WCHAR small[5] = {u'x', u'x', u'x', u'x', u'x'};
  EXPECT_EQ(LoadStringW(messages, kApplicationTitle, small, 5), 4);
  EXPECT_EQ(std::u16string(small), title.substr(0, 4));
  // One place has room for the terminator alone: nothing is copied and the result is 0. The place
  // still held the title's first character, so the next check proves that the terminator was
  // written.
  EXPECT_EQ(LoadStringW(messages, kApplicationTitle, small, 1), 0);
  EXPECT_EQ(small[0], 0);

  struct Missing {
    const char* what;
    HINSTANCE library;
    UINT id;
    DWORD error;
  };
  const Missing missing[] = {
      {"number without a string", messages, 1, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"string of the other library", pages, kApplicationTitle, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"the executable has no resources", nullptr, kApplicationTitle,
       ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const Missing& m : missing) {
    // Cleared for each row, so that an error left by the row before cannot pass for this one.
    SetLastError(0);
    EXPECT_EQ(LoadStringW(m.library, m.id, whole, 256), 0) << m.what;
    EXPECT_EQ(GetLastError(), m.error) << m.what;
  }
  EXPECT_EQ(LoadStringW(messages, kApplicationTitle, nullptr, 10), 0);
  EXPECT_EQ(LoadStringW(messages, kApplicationTitle, whole, -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(ResourceLibraryTest, ChainReadsTheCurrentResourceLibrary) {
  CString title(u"unchanged");
  EXPECT_FALSE(title.LoadString(kApplicationTitle));
  EXPECT_EQ(title, u"unchanged");

  // The resource handle is state outside the fixture. It is put back before TearDown releases the
  // library it would otherwise still name.
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(messages);
  EXPECT_TRUE(title.LoadString(kApplicationTitle));
  EXPECT_EQ(title.View(), StringOf(messages, kApplicationTitle));
  {
    win32::PresenterScope<win32::HeadlessPresenter> presenter;
    AfxMessageBox(kFileServerNotActive, MB_OK | MB_ICONWARNING);
    ASSERT_EQ(presenter->MessageBoxes().size(), 1u);
    EXPECT_EQ(presenter->MessageBoxes()[0].text, StringOf(messages, kFileServerNotActive));
  }
  AfxSetResourceHandle(previous);
  // The same string fails again once the handle is restored, so the chain follows the current
  // handle and does not remember the library that last answered.
  EXPECT_FALSE(title.LoadString(kApplicationTitle));
}

TEST_F(ResourceLibraryTest, StringBlocksAreFoundAsOnWindows) {
  // Strings are stored 16 to a block and blocks count from 1: 57344 / 16 + 1 gives block 3585.
  EXPECT_NE(FindResourceW(messages, MAKEINTRESOURCEW(kApplicationTitle / 16 + 1), RT_STRING),
            nullptr);
  EXPECT_EQ(FindResourceW(messages, MAKEINTRESOURCEW(1), RT_STRING), nullptr);  // strings 0 to 15
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));

  // Block 5 holds strings 64 to 79: 64 to 67 are empty, 68 comes fifth.
  HRSRC block = FindResourceW(messages, _T("#5"), RT_STRING);
  ASSERT_NE(block, nullptr);
  // Each string is a length word followed by that many characters, and an empty one is a single 0
  // word. Strings 64 to 67 therefore take words 0 to 3, word 4 is the length of string 68, and its
  // text starts at word 5.
  auto* words = static_cast<const WORD*>(LockResource(LoadResource(messages, block)));
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(SizeofResource(messages, block) % 2, 0u);
  EXPECT_EQ(std::vector<WORD>(words, words + 4), std::vector<WORD>(4, 0));
  const std::basic_string<WCHAR> string68 = StringOf(messages, 68);
  ASSERT_EQ(words[4], string68.size());
  EXPECT_EQ(std::basic_string<WCHAR>(reinterpret_cast<LPCWSTR>(words + 5), words[4]), string68);
  EXPECT_EQ(LoadResource(pages, block), nullptr);  // found in another library
}

TEST_F(ResourceLibraryTest, EachLibraryCarriesItsKindsOfResources) {
  struct Case {
    const char* what;
    HMODULE* library;
    LPCWSTR name;
    LPCWSTR type;
    bool present;
  };
  const Case cases[] = {
      {"sessions dialog", &messages, MAKEINTRESOURCEW(108), RT_DIALOG, true},
      {"sessions menu", &messages, MAKEINTRESOURCEW(108), RT_MENU, true},
      {"sessions icon", &messages, MAKEINTRESOURCEW(kSessionsIcon), RT_GROUP_ICON, true},
      {"version block", &messages, MAKEINTRESOURCEW(1), RT_VERSION, true},
      {"path browse", &pages, MAKEINTRESOURCEW(4950), RT_DIALOG, true},
      {"version block", &pages, MAKEINTRESOURCEW(1), RT_VERSION, true},
      {"no icons in HKRUNMRI.DLL", &pages, MAKEINTRESOURCEW(kSessionsIcon), RT_GROUP_ICON, false},
      {"no menus in HKRUNMRI.DLL", &pages, MAKEINTRESOURCEW(108), RT_MENU, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindResourceW(*c.library, c.name, c.type) != nullptr, c.present) << c.what;
  }
  // No resource of type 99 exists, so the error names the type. A known type with an unknown
  // number reports the name instead.
  EXPECT_EQ(FindResourceW(messages, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(99)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

// The sessions icon as it was drawn, one character per pixel.
constexpr const char* kSessionsDrawing[] = {
    "................", "..############..", "..#bbbbbbbbbb#..", "..#bbbbwwbbbb#..",
    "..#bbbwwwwbbb#..", "..#bbbwwwwbbb#..", "..#bbbbwwbbbb#..", "..#bbwwwwwwbb#..",
    "..#bwwwwwwwwb#..", "..#bbbbbbbbbb#..", "..############..", "......####......",
    "......####......", "....########....", "....########....", "................",
};

// Colours carry alpha in the top byte. Any key not listed, the dot included, gives 0, so
// transparent pixels must match in their colour bits as well.
std::uint32_t DrawnColour(char key) {
  switch (key) {
    case '#': return 0xFF404040;  // frame and stand
    case 'b': return 0xFF3070C0;  // screen
    case 'w': return 0xFFFFFFFF;  // the user on the screen
    default: return 0x00000000;   // transparent
  }
}

TEST_F(ResourceLibraryTest, SessionsIconIsTheDrawingAndOutlivesItsLibrary) {
  // Width and height 0 without a default-size flag ask for the icon's stored size, here 16 by 16.
  // The icon is not shared, so the test destroys it itself.
  HICON exact = static_cast<HICON>(
      LoadImageW(messages, MAKEINTRESOURCEW(kSessionsIcon), IMAGE_ICON, 0, 0, 0));
  ASSERT_NE(exact, nullptr);
  const win32::IconImage* drawn = win32::IconImageOf(exact);
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->width, 16u);
  ASSERT_EQ(drawn->height, 16u);
  for (std::size_t y = 0; y < 16; ++y) {
    for (std::size_t x = 0; x < 16; ++x) {
      EXPECT_EQ(drawn->pixels[y * 16 + x], DrawnColour(kSessionsDrawing[y][x])) << x << ", " << y;
    }
  }
  EXPECT_TRUE(DestroyIcon(exact));

  HICON icon = LoadIconW(messages, MAKEINTRESOURCEW(kSessionsIcon));
  ASSERT_NE(icon, nullptr);
  // "#9004" and the number 9004 name the same resource, and LoadIconW hands out one shared icon
  // for both.
  EXPECT_EQ(LoadIconW(messages, _T("#9004")), icon);
  EXPECT_EQ(LoadIconW(messages, MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(LoadIconW(pages, MAKEINTRESOURCEW(kSessionsIcon)), nullptr);

  HMODULE extra = LoadResourceLibrary("HKRUMNSS.DLL");
  HICON again = LoadIconW(extra, MAKEINTRESOURCEW(kSessionsIcon));
  EXPECT_EQ(again, icon);
  FreeLibrary(extra);

  TearDown();  // both libraries released
  // Cleared so that the fixture's own TearDown finds nothing left to release.
  messages = pages = nullptr;
  const win32::IconImage* image = win32::IconImageOf(icon);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 32u);  // the standard icon size, each pixel doubled
  EXPECT_EQ(image->height, 32u);
  ASSERT_EQ(image->pixels.size(), 1024u);
  EXPECT_EQ(image->pixels[0] >> 24, 0u);              // transparent corner
  // Drawing pixel (2, 1) is the frame's top left corner. Doubled, it covers columns 4 and 5 of
  // rows 2 and 3, and these two checks take opposite corners of that square.
  EXPECT_EQ(image->pixels[2 * 32 + 4], 0xFF404040u);  // the frame
  EXPECT_EQ(image->pixels[3 * 32 + 5], 0xFF404040u);
  EXPECT_EQ(win32::IconImageOf(reinterpret_cast<HICON>(static_cast<UINT_PTR>(0x10))), nullptr);
}

TEST_F(ResourceLibraryTest, ResourceLibrariesExportOnlyTheirImage) {
  // No export table: names resolve among the library's own symbols, numbers not at all.
  EXPECT_NE(GetProcAddress(messages, "SendrelResourceImage"), nullptr);
  EXPECT_EQ(GetProcAddress(messages, "SendrelResources"), nullptr);
  EXPECT_EQ(GetProcAddress(messages, "DllMain"), nullptr);
  EXPECT_EQ(GetProcAddress(messages, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
}

}  // namespace
