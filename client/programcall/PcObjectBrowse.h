// Object browse requests of the program-call helpers: the caller makes a request, hands it in
// an object browse block to the helpers' pick dialog (client/pcdialogs/PcObjectPick.h), and
// reads back the object the user picked as one text: the object name blank-padded to its 10
// characters, a separator, and from the 12th character the library. The caller then clears and
// deletes the request. A request is used from one thread at a time.
#pragma once

#include <cstddef>

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

class PcProgramCall;

// Object kinds a pick dialog lists.
inline constexpr DWORD PC_BROWSE_OUTPUT_QUEUES = 1;

// Characters of an object name and of a library name on the host.
inline constexpr std::size_t PC_BROWSE_NAME_CHARS = 10;
// Where the library starts in the picked text (0-based: the 12th character).
inline constexpr std::size_t PC_BROWSE_LIBRARY_OFFSET = PC_BROWSE_NAME_CHARS + 1;

class PcObjectBrowseRequest {
 public:
  // True once a pick was stored and not cleared since.
  bool picked() const { return !text_.empty(); }
  // "NAME      /LIBRARY"; empty when nothing was picked.
  const win32::WideString& text() const { return text_; }

  // Stores the pick; false (nothing stored) for an empty name or library, or one longer than
  // 10 characters.
  bool pick(win32::WideStringView name, win32::WideStringView library);
  void clear() { text_.clear(); }

 private:
  win32::WideString text_;
};

// What the caller gives the pick dialog. The fields sit where a 32-bit caller puts them
// (kind at byte 0, the request at 32, the program call at 36, the two zero words at 40 and 44);
// on a 64-bit build the two pointers take 8 bytes each, so the later fields move with them.
struct PcObjectBrowseBlock {
  DWORD objectKind = 0;       // PC_BROWSE_OUTPUT_QUEUES
  BYTE reserved[28] = {};     // not set by the caller, not read by the helpers
  PcObjectBrowseRequest* request = nullptr;
  PcProgramCall* programCall = nullptr;  // names the system whose objects are listed
  DWORD flags = 0;            // 0
  WORD options = 0;           // 0
};
static_assert(offsetof(PcObjectBrowseBlock, request) == 32);
static_assert(offsetof(PcObjectBrowseBlock, programCall) == 32 + sizeof(void*));
static_assert(sizeof(void*) != 4 || (offsetof(PcObjectBrowseBlock, flags) == 40 &&
                                     offsetof(PcObjectBrowseBlock, options) == 44));

// Makes an empty request; null when it cannot be allocated. Delete it with
// PcDeleteObjectBrowseRequest.
PcObjectBrowseRequest* PcCreateObjectBrowseRequest();

// Copies the picked text, zero-terminated and truncated to the buffer; 0 when a pick was
// copied, non-zero when there is none (an empty text is written when the buffer has room) or
// the buffer cannot hold the terminator.
int PcGetObjectBrowseText(const PcObjectBrowseRequest* request, WCHAR* buffer, DWORD bufferBytes);

// Forgets the pick; a null request is ignored.
void PcClearObjectBrowseRequest(PcObjectBrowseRequest* request);

// Deletes the request; null is ignored.
void PcDeleteObjectBrowseRequest(PcObjectBrowseRequest* request);
