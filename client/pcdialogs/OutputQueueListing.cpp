/*
 * Reads a system's output queues into a plain list by driving the object-list library through one
 * full cycle: create, prepare, filter, open, read each object, and give everything back. Failures
 * do not throw; they end up in the listing's outcome and reason. A failure before the list is open
 * leaves no queues, while a later one keeps those already read.
 */
#include "client/pcdialogs/OutputQueueListing.h"

#include "client/objectlist/ObjectList.h"
#include "client/objectlist/ObjectListHandles.h"

namespace {

// Room for every attribute of an output queue, the description's 50 characters included.
constexpr DWORD kAttributeChars = 64;

// Gives an empty text when there is no error handle or its text cannot be had, so a listing can
// report a failure with an empty reason.
CString ReasonIn(CoreErrorHandle error) {
  WCHAR text[512] = {};
  if (error == nullptr || CoreGetErrorText(error, text, sizeof(text)) != 0) return CString();
  return CString(text);
}

bool ReadAttribute(OlObjectHandle object, DWORD key, CString* value, CoreErrorHandle error) {
  WCHAR buffer[kAttributeChars] = {};
  DWORD needed = 0;
  DWORD dataType = OL_TYPE_TEXT;
  if (OlGetObjectAttribute(object, key, buffer, kAttributeChars, &needed, &dataType, error) != 0) {
    return false;
  }
  *value = buffer;
  // The library pads values to their host length, so a queue name of 3 characters arrives with 7
  // blanks after it.
  value->TrimRight(_T(' '));
  return true;
}

// Stops at the first failing step and may leave the queue partly filled; the caller then drops it.
// The object is released on either result.
bool ReadQueue(OlListHandle list, DWORD index, ListedOutputQueue* queue, CoreErrorHandle error) {
  ScopedListObject object;
  return OlGetListObject(list, index, object.slot(), error) == 0 &&
         ReadAttribute(object.get(), OL_KEY_OUTPUT_QUEUE, &queue->name, error) &&
         ReadAttribute(object.get(), OL_KEY_LIBRARY, &queue->library, error) &&
         ReadAttribute(object.get(), OL_KEY_DESCRIPTION, &queue->description, error);
}

void ReadOpenList(OlListHandle list, OutputQueueListing* listing, CoreErrorHandle error) {
  DWORD count = 0;
  if (OlGetListSize(list, &count, nullptr, error) != 0) {
    listing->outcome = OutputQueueListing::Outcome::kCutShort;
    listing->reason = ReasonIn(error);
    return;
  }
  // An empty list skips the loop and keeps the outcome kListed. Going upward lets the library
  // serve many objects from each page it fetches.
  for (DWORD index = 0; index < count; ++index) {
    ListedOutputQueue queue;
    if (!ReadQueue(list, index, &queue, error)) {
      listing->outcome = OutputQueueListing::Outcome::kCutShort;
      listing->reason = ReasonIn(error);
      return;
    }
    listing->queues.push_back(std::move(queue));
  }
}

}  // namespace

OutputQueueListing ListOutputQueues(const CString& system, const CString& library,
                                    const CString& name) {
  OutputQueueListing listing;
  // Declared first so that it is destroyed last, after the list's closing and deletion.
  ScopedErrorHandle error;
  ScopedObjectList list;
  // The order matters: filters are refused before the list is prepared, and preparing resets them.
  // The chain stops at the first failure, so the reason is read before another call uses the error
  // handle.
  if (OlCreateObjectList(system, OL_KIND_OUTPUT_QUEUES, list.slot(), error.get()) != 0 ||
      OlPrepareObjectList(list.get(), error.get()) != 0 ||
      OlSetListFilter(list.get(), OL_KEY_LIBRARY, library, error.get()) != 0 ||
      OlSetListFilter(list.get(), OL_KEY_OUTPUT_QUEUE, name, error.get()) != 0 ||
      OlOpenObjectList(list.get(), OL_OPEN_READ, error.get()) != 0) {
    listing.outcome = OutputQueueListing::Outcome::kNotOpened;
    listing.reason = ReasonIn(error.get());
    return listing;
  }
  // Made only once the open has succeeded, since a list that is not open refuses to be closed.
  // Being declared after the list, it closes before the list is deleted.
  ScopedOpenList open(list.get());
  ReadOpenList(list.get(), &listing, error.get());
  return listing;
}
