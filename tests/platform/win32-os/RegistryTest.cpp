// The registry over its SQLite store: values keep their type and bytes, the size query and
// ERROR_MORE_DATA follow the Windows rules, handles hold the access they asked for, paths and
// names compare without regard to case, and the Windows error codes come back for what is
// missing or malformed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Files.h"
#include "platform/win32/Registry.h"
#include "tests/support/TempHome.h"

namespace {

using Bytes = std::vector<BYTE>;

// The bytes of a UTF-16 text, its terminator included when `terminated`.
Bytes TextBytes(std::u16string_view text, bool terminated = true) {
  // Each UTF-16 unit goes out low byte first, whatever the host's own order: u'a' (0x0061) becomes
  // 0x61, 0x00. So u"abc" gives 6 bytes without its terminator and 8 with it.
  Bytes bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    bytes.push_back(static_cast<BYTE>(unit >> 8));
  }
  if (terminated) bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

// Each test runs in a temporary home of its own, so keys left by one test are not there for the
// next. Handles that go through Create and Open are collected in opened_ and closed in TearDown,
// which runs before the members are destroyed and so while home_ still stands.
class RegistryTest : public testing::Test {
 protected:
  void TearDown() override {
    // The statuses are ignored on purpose: the list can hold a null from a failed Create, or the
    // handle of a key the test has since deleted.
    for (HKEY key : opened_) RegCloseKey(key);
  }

  // Creates (or opens) the key below HKEY_CURRENT_USER with `access`; closed after the test.
  HKEY Create(const char16_t* path, REGSAM access = KEY_ALL_ACCESS) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, access, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    // EXPECT_EQ does not stop the test, so after a failed creation a null is stored and returned;
    // tests that depend on the handle fail at their next call.
    opened_.push_back(key);
    return key;
  }

  // Opens the existing key; null when it cannot be opened.
  HKEY Open(const char16_t* path, REGSAM access, LONG expected = ERROR_SUCCESS) {
    HKEY key = nullptr;
    // With another `expected`, the helper checks that opening fails in one particular way; callers
    // then ignore the null it returns.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, access, &key), expected);
    if (key != nullptr) opened_.push_back(key);
    return key;
  }

  // The status is returned rather than checked, so the same helper serves writes that must succeed
  // and writes that must be refused.
  static LONG Set(HKEY key, const char16_t* name, DWORD type, const Bytes& data) {
    return RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
  }

  // The DWORD is passed as it lies in memory; ADwordIsFourLittleEndianBytes pins down the byte
  // order this gives.
  static LONG SetDword(HKEY key, const char16_t* name, DWORD value) {
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof(value));
  }

  // The value's type and bytes, through a size query and a read.
  static LONG Get(HKEY key, const char16_t* name, DWORD& type, Bytes& data) {
    DWORD size = 0;
    // With no buffer the call only reports the type and the size. A missing value, a refused name
    // or a handle without query access ends here, and `data` stays as the caller left it.
    LONG status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS) return status;
    // The filler 0xCC makes any byte the read fails to write show up as a difference. For an empty
    // value data() may be null, which turns the second call into another size query; the result is
    // still zero bytes.
    data.assign(size, 0xCC);
    status = RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    data.resize(size);
    return status;
  }

  // Declared before opened_, so it is built first and destroyed last. The store that the tests
  // touch is registry.db inside this home.
  testsupport::TempHome home_;
  std::vector<HKEY> opened_;
};

TEST_F(RegistryTest, ValuesKeepTheirTypeAndExactBytes) {
  struct Case {
    const char16_t* name;
    DWORD type;
    Bytes data;
  };
  // The cases cover what a store might be tempted to tidy up: an empty value, a text without
  // terminator that must come back as 6 bytes and not 8, zeros inside binary data, and a type
  // number with no constant of its own. The multi text needs its length of 8 spelled out because a
  // plain literal would end at the first zero; with the terminator added it is 18 bytes.
  const Case cases[] = {
      {u"none", REG_NONE, {}},
      {u"text", REG_SZ, TextBytes(u"c:\\trace.txt")},
      {u"text without terminator", REG_SZ, TextBytes(u"abc", false)},
      {u"expandable", REG_EXPAND_SZ, TextBytes(u"%HOME%\\x")},
      {u"binary with zeros", REG_BINARY, {0x00, 0xFF, 0x00, 0x7F}},
      {u"dword", REG_DWORD, {0x04, 0x03, 0x02, 0x01}},
      {u"multi", REG_MULTI_SZ, TextBytes(std::u16string(u"one\0two\0", 8))},
      {u"qword", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}},
      {u"odd type", 0x1234, {9}},
  };
  HKEY key = Create(u"Software\\Types");
  // All values are written before the first is read, so one that overwrote another would be
  // noticed.
  for (const Case& c : cases) ASSERT_EQ(Set(key, c.name, c.type, c.data), ERROR_SUCCESS);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
    DWORD type = 0;
    Bytes data;
    ASSERT_EQ(Get(key, c.name, type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
  }
}

TEST_F(RegistryTest, ADwordIsFourLittleEndianBytes) {
  HKEY key = Create(u"Software\\Numbers");
  // Four different bytes, so any wrong order is visible: 0x01020304 must be read back as 04 03 02
  // 01.
  ASSERT_EQ(SetDword(key, u"Records", 0x01020304), ERROR_SUCCESS);
  BYTE bytes[4] = {};
  DWORD size = sizeof(bytes);
  DWORD type = 0;
  ASSERT_EQ(RegQueryValueExW(key, u"Records", nullptr, &type, bytes, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(Bytes(bytes, bytes + 4), (Bytes{0x04, 0x03, 0x02, 0x01}));
}

TEST_F(RegistryTest, SizeQueryAndTooSmallBuffer) {
  HKEY key = Create(u"Software\\Sizes");
  const Bytes text = TextBytes(u"Output path");  // 24 bytes with the terminator
  ASSERT_EQ(Set(key, u"Output", REG_SZ, text), ERROR_SUCCESS);

  DWORD type = 0;
  DWORD size = 0;
  // A size query succeeds even though `size` comes in as 0; only a real buffer that is too small
  // answers ERROR_MORE_DATA.
  ASSERT_EQ(RegQueryValueExW(key, u"Output", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, text.size());
  EXPECT_EQ(type, REG_SZ);

  // One byte short, 23 for a value of 24. The call must still report the full size, so that a
  // caller can allocate and try again. `type` is reset first, so REG_SZ can only come from this
  // call.
  Bytes buffer(text.size() - 1, 0xCC);
  size = static_cast<DWORD>(buffer.size());
  type = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Output", nullptr, &type, buffer.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, text.size());
  EXPECT_EQ(type, REG_SZ);

  buffer.assign(text.size(), 0);
  size = static_cast<DWORD>(buffer.size());
  EXPECT_EQ(RegQueryValueExW(key, u"Output", nullptr, &type, buffer.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(buffer, text);

  // A larger buffer is filled only as far as the value goes.
  buffer.assign(text.size() + 6, 0xCC);
  // `size` is the capacity on the way in and the value's length on the way out: here 30 becomes
  // 24, and the last filler byte must survive.
  size = static_cast<DWORD>(buffer.size());
  EXPECT_EQ(RegQueryValueExW(key, u"Output", nullptr, &type, buffer.data(), &size), ERROR_SUCCESS);
  EXPECT_EQ(size, text.size());
  EXPECT_EQ(buffer.back(), 0xCC);

  // A buffer without a size is a caller error, not a read past the buffer.
  EXPECT_EQ(RegQueryValueExW(key, u"Output", nullptr, &type, buffer.data(), nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DefaultValueIsTheEmptyName) {
  HKEY key = Create(u"Software\\Default");
  // Written under a null name and read under an empty one: both must reach the same unnamed value.
  ASSERT_EQ(SetDword(key, nullptr, 7), ERROR_SUCCESS);
  DWORD type = 0;
  Bytes data;
  ASSERT_EQ(Get(key, u"", type, data), ERROR_SUCCESS);
  EXPECT_EQ(data, (Bytes{7, 0, 0, 0}));
}

TEST_F(RegistryTest, MissingKeysAndValuesAnswerFileNotFound) {
  // Starts as a non-null dummy, so the null check below proves that a failed open clears the
  // caller's handle.
  HKEY result = reinterpret_cast<HKEY>(0x1);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Nowhere", 0, KEY_READ, &result),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(result, nullptr);

  // Here the key exists and only the value is missing, yet the answer is the same code as for a
  // missing key.
  HKEY key = Create(u"Software\\Somewhere");
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Records", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueW(key, u"Records"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Nowhere"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Nowhere"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, HandlesHoldOnlyTheAccessTheyAskedFor) {
  struct Case {
    REGSAM access;
    bool query;
    bool set;
    bool enumerate;
    bool createSubkey;
  };
  // The generic rights must act like their key counterparts: GENERIC_READ like KEY_READ,
  // GENERIC_WRITE like KEY_WRITE. KEY_QUERY_VALUE alone reads values but may not list subkeys, and
  // MAXIMUM_ALLOWED gives all four abilities.
  const Case cases[] = {
      {KEY_READ, true, false, true, false},
      {KEY_WRITE, false, true, false, true},
      {KEY_READ | KEY_WRITE, true, true, true, true},
      {KEY_ALL_ACCESS, true, true, true, true},
      {KEY_QUERY_VALUE, true, false, false, false},
      {GENERIC_READ, true, false, true, false},
      {GENERIC_WRITE, false, true, false, true},
      {MAXIMUM_ALLOWED, true, true, true, true},
  };
  // This subkey gives enumeration something to find at index 0, so the only reason left for a
  // failure there is the access. It is also the key that every case must be able to open through
  // RegCreateKeyExW.
  Create(u"Software\\Access\\Existing");
  ASSERT_EQ(SetDword(Create(u"Software\\Access"), u"Value", 1), ERROR_SUCCESS);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "access 0x" << std::hex << c.access);
    HKEY key = Open(u"Software\\Access", c.access);
    ASSERT_NE(key, nullptr);
    auto expect = [](bool allowed) { return allowed ? ERROR_SUCCESS : ERROR_ACCESS_DENIED; };
    DWORD size = 0;
    HKEY sub = nullptr;
    // The value may change from case to case without harm, since the query below asks only for its
    // size.
    EXPECT_EQ(SetDword(key, u"Value", 2), expect(c.set));
    EXPECT_EQ(RegQueryValueExW(key, u"Value", nullptr, nullptr, nullptr, &size), expect(c.query));
    WCHAR name[64];
    DWORD length = 64;
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              expect(c.enumerate));
    EXPECT_EQ(RegCreateKeyExW(key, u"New", 0, nullptr, 0, KEY_READ, nullptr, &sub, nullptr),
              expect(c.createSubkey));
    // `sub` stays null when creation was refused, and only a real handle is kept for closing.
    if (sub != nullptr) opened_.push_back(sub);
    // Opening a key that exists needs no right on the parent.
    HKEY existing = nullptr;
    EXPECT_EQ(RegCreateKeyExW(key, u"Existing", 0, nullptr, 0, KEY_READ, nullptr, &existing, nullptr),
              ERROR_SUCCESS);
    if (existing != nullptr) opened_.push_back(existing);
    // "New" must be gone before the next case. Otherwise RegCreateKeyExW would merely open it,
    // which needs no right on the parent, and a handle that may not create subkeys would appear to
    // succeed. The delete also shows that KEY_WRITE on the parent is enough to remove a subkey.
    if (c.createSubkey) {
      ASSERT_EQ(RegDeleteKeyW(key, u"New"), ERROR_SUCCESS);
    }
  }
}

TEST_F(RegistryTest, DeletingThroughAReadOnlyHandleIsRefused) {
  // Creating the child makes its parent "ReadOnly" on the way; that is only a name, and the
  // restriction comes from the KEY_READ handles opened below.
  HKEY writable = Create(u"Software\\ReadOnly\\Child");
  ASSERT_EQ(SetDword(writable, u"Value", 1), ERROR_SUCCESS);
  HKEY readOnly = Open(u"Software\\ReadOnly", KEY_READ);
  EXPECT_EQ(RegDeleteKeyW(readOnly, u"Child"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteTreeW(readOnly, u"Child"), ERROR_ACCESS_DENIED);
  HKEY child = Open(u"Software\\ReadOnly\\Child", KEY_READ);
  EXPECT_EQ(RegDeleteValueW(child, u"Value"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyW(child, u""), ERROR_ACCESS_DENIED);  // deleting itself needs DELETE
}

TEST_F(RegistryTest, PathsAndNamesCompareWithoutCaseButKeepIt) {
  HKEY key = Create(u"Software\\Orvane\\Quillon Express");
  ASSERT_EQ(SetDword(key, u"Show shares", 0), ERROR_SUCCESS);

  // Differs from the created path in case and by one trailing backslash, which is accepted.
  HKEY again = Open(u"SOFTWARE\\orvane\\QUILLON EXPRESS\\", KEY_READ);
  ASSERT_NE(again, nullptr);
  DWORD type = 0;
  Bytes data;
  EXPECT_EQ(Get(again, u"SHOW SHARES", type, data), ERROR_SUCCESS);

  DWORD disposition = 0;
  HKEY created = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"software\\ORVANE\\quillon express", 0, nullptr, 0,
                            KEY_READ, nullptr, &created, &disposition),
            ERROR_SUCCESS);
  opened_.push_back(created);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  // The name as first created is what enumeration shows, for keys and values alike.
  HKEY parent = Open(u"software\\orvane", KEY_READ);
  WCHAR name[64];
  DWORD length = 64;
  ASSERT_EQ(RegEnumKeyExW(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, length), u"Quillon Express");
  ASSERT_EQ(SetDword(key, u"SHOW SHARES", 1), ERROR_SUCCESS);  // replaces, keeps the name
  // The previous call replaced the capacity in `length` with the length of the name it found, so
  // it is set again before each new enumeration.
  length = 64;
  ASSERT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, length), u"Show shares");
  // Had "SHOW SHARES" been stored as a second value, it would be listed at index 1.
  EXPECT_EQ(RegEnumValueW(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

  // Case folding is not limited to ASCII.
  HKEY accented = Create(u"Software\\\u00C4rger");
  ASSERT_NE(accented, nullptr);
  // The lookup inverts the case of every letter in the last name, the accented one included, so
  // both spellings must fold to the same form.
  EXPECT_NE(Open(u"software\\\u00E4RGER", KEY_READ), nullptr);
}

TEST_F(RegistryTest, MalformedPathsAreRefused) {
  // 255 characters is the longest name accepted for one part of a path; 256 is refused. The limit
  // applies to the part and not to the whole path, since "Software\" comes on top of it in the
  // cases below.
  const std::u16string longest(255, u'k');
  const std::u16string tooLong(256, u'k');
  // 0xD800 opens a surrogate pair, but a plain 'y' follows instead of the second half.
  const std::u16string unpairedSurrogate = u"Software\\x\xD800y";
  struct Case {
    std::u16string path;
    LONG expected;
  };
  // A doubled or leading backslash leaves an empty part and is refused. A single one at the end is
  // allowed, but two are not.
  const Case cases[] = {
      {u"Software\\\\Twice", ERROR_INVALID_PARAMETER},
      {u"\\Software", ERROR_INVALID_PARAMETER},
      {u"Software\\\\", ERROR_INVALID_PARAMETER},
      {u"Software\\" + tooLong, ERROR_INVALID_PARAMETER},
      {unpairedSurrogate, ERROR_INVALID_PARAMETER},
      {u"Software\\" + longest, ERROR_SUCCESS},
      {u"Software\\Trailing\\", ERROR_SUCCESS},
  };
  for (const Case& c : cases) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, c.path.c_str(), 0, nullptr, 0, KEY_READ, nullptr,
                              &key, nullptr),
              c.expected)
        << c.path.size() << " characters";
    if (key != nullptr) opened_.push_back(key);
  }
  // Found without the backslash it was created with, so that backslash did not become part of the
  // name.
  EXPECT_NE(Open(u"Software\\Trailing", KEY_READ), nullptr);
}

// An unpaired surrogate is not a character: a name holding one is refused by every call, so it
// can never be folded into another name (as U+FFFD, say) and reach that name's key or value.
TEST_F(RegistryTest, NamesWithAnUnpairedSurrogateAreRefusedByEveryCall) {
  // The four ways a surrogate can lack its partner: a high one at the end, a high one before an
  // ordinary character, a low one alone, and a pair in the wrong order.
  const std::u16string unpaired[] = {u"x\xD800", u"x\xDBFFy", u"\xDC00", u"x\xDC00\xD800"};
  HKEY key = Create(u"Software\\Names");
  for (const std::u16string& name : unpaired) {
    const std::u16string path = u"Software\\Names\\" + name;
    HKEY opened = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &opened, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &opened),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str()), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()), ERROR_INVALID_PARAMETER);
    // Value names obey the same rule as key names, for writing, reading and deleting.
    EXPECT_EQ(SetDword(key, name.c_str(), 1), ERROR_INVALID_PARAMETER);
    DWORD type = 0;
    Bytes data;
    EXPECT_EQ(Get(key, name.c_str(), type, data), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValueW(key, name.c_str()), ERROR_INVALID_PARAMETER);
  }
  // Both counters start at 1, so the zeros expected below must come from the call. They prove that
  // none of the refused names left a key or value behind.
  DWORD subKeys = 1, values = 1;
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 0u);
  EXPECT_EQ(values, 0u);

  // What the refused names would have become is a name of its own, and a paired surrogate
  // is a character like any other.
  const std::pair<const char16_t*, BYTE> distinct[] = {
      {u"x\uFFFD", 1}, {u"x\xD83D\xDE00", 2}, {u"x\xD83D\xDE01", 3}};
  // All three are written before any is read: if two names were folded into one, the earlier would
  // return the later one's number. The last two differ only in the second half of their pair.
  for (const auto& [name, number] : distinct) ASSERT_EQ(SetDword(key, name, number), ERROR_SUCCESS);
  for (const auto& [name, number] : distinct) {
    DWORD type = 0;
    Bytes data;
    ASSERT_EQ(Get(key, name, type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, (Bytes{number, 0, 0, 0}));
  }
}

TEST_F(RegistryTest, CreationReportsItsDispositionAndMakesTheWholePath) {
  DWORD disposition = 0;
  HKEY key = nullptr;
  // The class is given only here, at creation. The cast is needed because the parameter is not
  // const.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\A\\B\\C", 0, const_cast<LPWSTR>(u"MervokRegistryKey"),
                            0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  opened_.push_back(key);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  // `key` is overwritten, which loses nothing: the first handle is already in opened_.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\A\\B\\C", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, &disposition),
            ERROR_SUCCESS);
  opened_.push_back(key);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_NE(Open(u"Software\\A\\B", KEY_READ), nullptr);

  WCHAR keyClass[32];
  DWORD classLength = 32;
  // Asked through the second handle, which was opened with no class, so the class must belong to
  // the key and not to the handle. The length that comes back leaves out the terminator, or the
  // comparison below would fail.
  ASSERT_EQ(RegQueryInfoKeyW(key, keyClass, &classLength, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(keyClass, classLength), u"MervokRegistryKey");
}

TEST_F(RegistryTest, DeleteKeyRefusesSubkeysAndDeleteTreeTakesThemAll) {
  HKEY leaf = Create(u"Software\\Tree\\Branch\\Leaf");
  ASSERT_EQ(SetDword(leaf, u"Value", 1), ERROR_SUCCESS);
  // A key with subkeys answers ERROR_ACCESS_DENIED even though the handle used has full access;
  // only RegDeleteTreeW takes the subkeys along.
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Tree\\Branch"), ERROR_ACCESS_DENIED);

  ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, u"Software\\Tree"), ERROR_SUCCESS);
  Open(u"Software\\Tree", KEY_READ, ERROR_FILE_NOT_FOUND);
  // The open handle of a deleted key says so, for reads and writes.
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(leaf, u"Value", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(SetDword(leaf, u"Value", 2), ERROR_KEY_DELETED);

  // A key made again under the same name starts empty.
  HKEY again = Create(u"Software\\Tree\\Branch\\Leaf");
  // The value written before the deletion must not come back with the name. ERROR_FILE_NOT_FOUND,
  // unlike ERROR_KEY_DELETED above, says that the key itself is there.
  EXPECT_EQ(RegQueryValueExW(again, u"Value", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Tree\\Branch\\Leaf"), ERROR_SUCCESS);

  // The root stays whatever is asked.
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u""), ERROR_ACCESS_DENIED);
  EXPECT_NE(Open(u"Software", KEY_READ), nullptr);
}

TEST_F(RegistryTest, EnumerationOrderAndKeyFacts) {
  HKEY key = Create(u"Software\\Listing");
  // Created out of order and in mixed case. Sorting by raw character codes would put "GAMMA"
  // before "beta"; the expected order below ignores case.
  for (const char16_t* name : {u"beta", u"Alpha", u"GAMMA"}) Create((u"Software\\Listing\\" + std::u16string(name)).c_str());
  ASSERT_EQ(SetDword(key, u"zeta", 1), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, u"a longer value name", REG_BINARY, Bytes(40, 1)), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(key, u"mid", 3), ERROR_SUCCESS);

  std::vector<std::u16string> subkeys;
  for (DWORD index = 0;; ++index) {
    WCHAR name[16];
    DWORD length = 16;
    LONG status = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    // The loop has no upper bound of its own: it ends here, or at the assertion below on any other
    // failure.
    if (status == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(status, ERROR_SUCCESS);
    subkeys.emplace_back(name, length);
  }
  EXPECT_EQ(subkeys, (std::vector<std::u16string>{u"Alpha", u"beta", u"GAMMA"}));

  std::vector<std::u16string> values;
  for (DWORD index = 0;; ++index) {
    WCHAR name[32];
    DWORD length = 32;
    DWORD type = 0;
    LONG status = RegEnumValueW(key, index, name, &length, nullptr, &type, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(status, ERROR_SUCCESS);
    values.emplace_back(name, length);
  }
  // Unlike subkeys, values come back in the order they were first written, not sorted.
  EXPECT_EQ(values, (std::vector<std::u16string>{u"zeta", u"a longer value name", u"mid"}));

  DWORD subKeys = 0, maxSubKey = 0, valueCount = 0, maxValueName = 0, maxValue = 0;
  // The longest names are counted in characters without a terminator, but the largest value in
  // bytes: 40 from the binary value, against 4 for each DWORD.
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &maxSubKey, nullptr,
                             &valueCount, &maxValueName, &maxValue, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 3u);
  EXPECT_EQ(maxSubKey, 5u);  // "Alpha", "GAMMA"
  EXPECT_EQ(valueCount, 3u);
  EXPECT_EQ(maxValueName, 19u);  // "a longer value name"
  EXPECT_EQ(maxValue, 40u);
}

TEST_F(RegistryTest, EnumerationNamesThatDoNotFitAnswerMoreData) {
  HKEY key = Create(u"Software\\Narrow\\LongSubkeyName");
  HKEY parent = Open(u"Software\\Narrow", KEY_ALL_ACCESS);
  ASSERT_EQ(SetDword(parent, u"LongValueName", 1), ERROR_SUCCESS);
  ASSERT_NE(key, nullptr);
  WCHAR name[14];  // room for 13 characters and the terminator
  DWORD length = 14;
  // "LongSubkeyName" has 14 characters and needs 15 with its terminator, one more than the buffer
  // holds.
  EXPECT_EQ(RegEnumKeyExW(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  EXPECT_EQ(length, 14u);  // the length needed, without terminator
  // "LongValueName" has exactly 13 characters, so a capacity of 13 leaves no room for the
  // terminator and 14 is the smallest that works.
  length = 13;
  EXPECT_EQ(RegEnumValueW(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  length = 14;
  EXPECT_EQ(RegEnumValueW(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name, length), u"LongValueName");
  BYTE small[2];
  DWORD size = sizeof(small);
  length = 14;
  // Now the name fits but the data does not: a DWORD needs 4 bytes and the buffer has 2. The size
  // needed is reported as in RegQueryValueExW.
  EXPECT_EQ(RegEnumValueW(parent, 0, name, &length, nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 4u);
}

TEST_F(RegistryTest, BadHandlesAreRecognised) {
  HKEY key = nullptr;
  // Created directly and not through Create, because the test closes this handle itself and
  // TearDown must not close it again.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Handles", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // A closed handle must be recognised as such, both when closed again and when used for a write.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(SetDword(key, u"Value", 1), ERROR_INVALID_HANDLE);

  const HKEY forged[] = {nullptr, reinterpret_cast<HKEY>(0x12345678), reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE)};
  for (HKEY bad : forged) {
    DWORD size = 0;
    HKEY result = nullptr;
    EXPECT_EQ(RegQueryValueExW(bad, u"Value", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExW(bad, u"Software", 0, KEY_READ, &result), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(bad), ERROR_INVALID_HANDLE);
  }
  // A file handle is no key handle, and a key handle is no file handle.
  HKEY open = Create(u"Software\\Handles");
  // The refused CloseHandle must leave the key handle usable, which the write below confirms.
  // GetLastError is read straight after it, before another call can change the code.
  EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(open)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(SetDword(open, u"Still open", 1), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);  // closing the root does nothing
  EXPECT_NE(Open(u"Software", KEY_READ), nullptr);
}

TEST_F(RegistryTest, OtherRootsHoldNothingAndRefuseWrites) {
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_USERS, HKEY_CURRENT_CONFIG}) {
    HKEY key = nullptr;
    // These roots look empty to a reader, while every attempt to change them is denied. Deleting
    // "Software" therefore answers ERROR_ACCESS_DENIED, although opening it says that it does not
    // exist.
    EXPECT_EQ(RegOpenKeyExW(root, u"Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKeyExW(root, u"Software\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetDword(root, u"Value", 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(root, u"Software"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, nullptr);
  }
}

TEST_F(RegistryTest, TheStoreIsOwnerOnly) {
  // Creating a key is what brings the store file into being, so it has to come before stat.
  Create(u"Software\\Private");
  struct stat status {};
  ASSERT_EQ(stat((home_.path() / "registry.db").c_str(), &status), 0);
  // The mask drops the file type and keeps the permission bits: 0600 is read and write for the
  // owner and nothing for anyone else.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(RegistryTest, TheRegistryFollowsTheUsersHome) {
  HKEY first = Create(u"Software\\Home");
  ASSERT_EQ(SetDword(first, u"Where", 1), ERROR_SUCCESS);
  {
    // While `other` lives, the registry works on the store in its home; at the end of the block
    // the fixture's home is in force again.
    testsupport::TempHome other;
    Open(u"Software\\Home", KEY_READ, ERROR_FILE_NOT_FOUND);
    // A handle of the first store does not reach into the second one.
    EXPECT_EQ(SetDword(first, u"Where", 2), ERROR_INVALID_HANDLE);
  }
  // Opened anew after the switch back. Reading 1 and not 2 shows that the first store survived and
  // that the refused write reached neither it nor a copy of it.
  HKEY back = Open(u"Software\\Home", KEY_READ);
  DWORD type = 0;
  Bytes data;
  ASSERT_EQ(Get(back, u"Where", type, data), ERROR_SUCCESS);
  EXPECT_EQ(data, (Bytes{1, 0, 0, 0}));
}

}  // namespace
