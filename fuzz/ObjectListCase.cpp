/*
 * Drives one object list through its whole life: create, prepare, filter, open, read, close,
 * delete. The kind chosen from the case also decides which key names an object, and the name
 * filter and the attribute reads must use the same one. A failure to open, to size or to fetch
 * just cuts the run short, since the replies may be arbitrary bytes.
 */
#include "fuzz/ObjectListCase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "client/objectlist/ObjectList.h"
#include "fuzz/support/Invariant.h"
#include "fuzz/support/LoadedModule.h"

namespace fuzzing {
namespace {

constexpr std::array<const WCHAR*, 6> kLibraries = {
    _T("*ALL"), _T("*LIBL"), _T("*CURLIB"), _T("PRTLIB"), _T("Q*"), _T("NOLIB")};
constexpr std::array<const WCHAR*, 4> kNames = {nullptr, _T("*ALL"), _T("LABELPF"), _T("Q*")};
constexpr std::array<DWORD, 3> kAttributes = {OL_KEY_LIBRARY, OL_KEY_DESCRIPTION, 0};

// Reads one attribute into a buffer of exactly the size given (one more character as a guard
// the library must leave alone) and checks the answer against what came back.
void CheckAttribute(OlObjectHandle object, DWORD key, std::uint8_t size) {
  // Holds size + 1 characters while the call is told size, so buffer[size] exists even for a size
  // of 0.
  std::vector<WCHAR> buffer(std::size_t{size} + 1, u'#');
  DWORD needed = 0;
  DWORD type = OL_TYPE_TEXT;
  const int answer =
      OlGetObjectAttribute(object, key, buffer.data(), size, &needed, &type, nullptr);
  Require(buffer[size] == u'#', "nothing is written past the buffer length");
  if (answer == 0) {
    // The needed length counts characters with the terminator: LABELPF ends at index 7, so needed
    // must be 8. A size of 8 can hold it, while at 7 the library has to answer too short.
    auto end = std::find(buffer.begin(), buffer.end(), u'\0');
    Require(end != buffer.end() && static_cast<DWORD>(end - buffer.begin()) + 1 == needed,
            "an attribute copied is its needed length, terminator included");
    Require(needed <= size && type == OL_TYPE_TEXT, "an attribute copied fits and is text");
  } else if (answer == OL_BUFFER_TOO_SHORT) {
    Require(needed > size, "a buffer too short is shorter than the length needed");
  } else {
    Require(answer == OL_FAILED, "an attribute answers 0, too short or failed");
  }
}

void ReadObjects(OlListHandle list, DWORD kind, const ObjectListCase& run) {
  DWORD count = 0;
  if (OlGetListSize(list, &count, nullptr, nullptr) != 0) return;
  const DWORD nameKey = kind == OL_KIND_PRINTER_FILES ? OL_KEY_PRINTER_FILE : OL_KEY_OUTPUT_QUEUE;
  // The limit caps the loop however large the count: 500 objects with a limit of 3 read indexes 0
  // to 2.
  const DWORD reads = std::min<DWORD>(count, run.readLimit);
  for (DWORD index = 0; index < reads; ++index) {
    OlObjectHandle object = nullptr;
    const int got = OlGetListObject(list, index, &object, nullptr);
    Require((got == 0) == (object != nullptr), "an object is handed out exactly on success");
    if (got != 0) return;  // the script is used up, or a page could not be read
    CheckAttribute(object, nameKey, run.bufferSize);
    // Rotates through the table by index: objects 0, 1 and 2 are asked for the library, the
    // description and key 0, and object 3 for the library again.
    CheckAttribute(object, kAttributes[index % kAttributes.size()], run.bufferSize);
    Require(OlReleaseListObject(object, nullptr) == 0, "an object handed out is released");
  }
}

}  // namespace

// The order of these reads is the input layout and must match Write, or a seed would be read back
// as another case.
ObjectListCase ObjectListCase::Read(FuzzInput& input) {
  ObjectListCase run;
  run.kind = input.Byte();
  run.library = input.Byte();
  run.name = input.Byte();
  run.readLimit = input.BigEndian16();
  run.bufferSize = input.Byte();
  return run;
}

void ObjectListCase::Write(FuzzInputWriter& output) const {
  output.Byte(kind);
  output.Byte(library);
  output.Byte(name);
  output.BigEndian16(readLimit);
  output.Byte(bufferSize);
}

void RunObjectListCase(const ObjectListCase& run) {
  const DWORD kind = run.kind % 2 == 0 ? OL_KIND_PRINTER_FILES : OL_KIND_OUTPUT_QUEUES;
  const DWORD nameKey = kind == OL_KIND_PRINTER_FILES ? OL_KEY_PRINTER_FILE : OL_KEY_OUTPUT_QUEUE;
  OlListHandle list = nullptr;
  Require(OlCreateObjectList(kFuzzSystem, kind, &list, nullptr) == 0, "the list is made");
  Require(OlPrepareObjectList(list, nullptr) == 0, "a new list is prepared");
  Require(OlSetListFilter(list, OL_KEY_LIBRARY, kLibraries[run.library % kLibraries.size()],
                          nullptr) == 0,
          "a library filter of the table is taken");
  const WCHAR* name = kNames[run.name % kNames.size()];
  Require(name == nullptr || OlSetListFilter(list, nameKey, name, nullptr) == 0,
          "a name filter of the table is taken");
  // When the open fails there is nothing to read or close, but the list still has to be deleted
  // below.
  if (OlOpenObjectList(list, OL_OPEN_READ, nullptr) == 0) {
    ReadObjects(list, kind, run);
    Require(OlCloseObjectList(list, nullptr) == 0, "an open list is closed");
  }
  Require(OlDeleteObjectList(list, nullptr) == 0, "the list is deleted");
}

}  // namespace fuzzing
