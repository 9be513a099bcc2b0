/*
 * Keeps one list's filters, state and current page, and enforces the order of calls: prepare, then
 * optional filters, then open, then size and object, then close. Opening fetches the first page,
 * and object fetches another whenever the index asked for lies outside the one held, so at most
 * 512 objects are kept at a time. Filters can change only while the list is prepared, which makes
 * all pages of one opening answer the same selection.
 */
#include "client/objectlist/OlObjectList.h"

#include "client/objectlist/ObjectList.h"
#include "client/objectlist/ObjectListFormats.h"

using programcall::Status;

namespace {

constexpr LPCWSTR kDefaultLibrary = _T("*LIBL");
constexpr LPCWSTR kDefaultName = _T("*ALL");

}  // namespace

// The kind is kept by reference and its type text by pointer, so it must outlive the list, as the
// entries of FindObjectListKind do.
OlObjectList::OlObjectList(win32::WideString system, const objectlist::ObjectListKind& kind)
    : kind_(kind) {
  selection_.system = std::move(system);
  selection_.objectType = kind.objectType;
}

// The two texts complete one sentence: "be opened" and "closed" give "cannot be opened: it must be
// closed first."
Status OlObjectList::Refused(const char* operation, const char* needed) const {
  return Status::Error(PC_FAILURE_REQUEST,
                       std::string("The object list of system ") +
                           win32::Utf16ToUtf8(selection_.system) + " cannot " + operation +
                           ": it must be " + needed + " first.");
}

// Allowed in every state. It puts both filters back to their defaults, so filters set before it
// are lost and must be set again.
Status OlObjectList::prepare() {
  if (state_ == State::Open) close();
  selection_.library = kDefaultLibrary;
  selection_.name = kDefaultName;
  state_ = State::Prepared;
  return Status();
}

Status OlObjectList::setFilter(DWORD key, LPCWSTR value) {
  if (state_ != State::Prepared) {
    return Refused("take a filter", state_ == State::Open ? "closed and prepared" : "prepared");
  }
  // Only the library and the kind's own name can be filtered; the description is refused, though
  // it is an attribute of the objects.
  if (key != OL_KEY_LIBRARY && key != kind_.nameKey) {
    return Status::Error(PC_FAILURE_REQUEST, "Lists of kind " + std::to_string(kind_.kind) +
                                                 " take no filter of attribute " +
                                                 std::to_string(key) + ".");
  }
  win32::WideStringView text = win32::WideView(value);
  if (value == nullptr || text.size() > objectlist::OBJL0100Field::kNameLength) {
    return Status::Error(PC_FAILURE_REQUEST,
                         "A filter value of attribute " + std::to_string(key) +
                             " has at most 10 characters; '" + win32::Utf16ToUtf8(text) +
                             "' does not.");
  }
  (key == OL_KEY_LIBRARY ? selection_.library : selection_.name) = win32::WideString(text);
  return Status();
}

// The first page is fetched here, so a host that refuses the selection or cannot be reached shows
// at open. The state changes only on success: after a failure the list is still prepared and open
// can be tried again.
Status OlObjectList::open(DWORD mode) {
  if (state_ != State::Prepared) {
    return Refused("be opened", state_ == State::Open ? "closed" : "prepared");
  }
  if (mode != OL_OPEN_READ) {
    return Status::Error(PC_FAILURE_REQUEST,
                         "Open mode " + std::to_string(mode) + " is not one the library knows.");
  }
  objectlist::ObjectListPage first;
  if (Status status = objectlist::FetchObjectListPage(selection_, 0, &first); !status.ok()) {
    return status;
  }
  page_ = std::move(first);
  state_ = State::Open;
  return Status();
}

Status OlObjectList::size(DWORD* count) const {
  if (state_ != State::Open) return Refused("tell its size", "opened");
  if (count == nullptr) return Status::Error(PC_FAILURE_REQUEST, "No word for the count.");
  *count = page_.total;
  return Status();
}

// Reading upward from 0 costs one host call per page: with 1200 objects and full pages, calls
// start at 0, 512 and 1024. Reading downward past the start of a page costs a call for each
// object, because a new page begins at the index asked for.
Status OlObjectList::object(DWORD index, std::unique_ptr<OlListObject>* object) {
  if (state_ != State::Open) return Refused("give an object", "opened");
  if (index >= page_.total) {
    return Status::Error(PC_FAILURE_REQUEST, "The list holds " + std::to_string(page_.total) +
                                                 " objects; there is none at index " +
                                                 std::to_string(index) + ".");
  }
  // The first comparison guards the unsigned subtraction, which would wrap for an index below the
  // page.
  const bool onPage = index >= page_.first && index - page_.first < page_.objects.size();
  if (!onPage) {
    // Fetched into a local page so that a failure leaves the current page usable.
    objectlist::ObjectListPage next;
    if (Status status = objectlist::FetchObjectListPage(selection_, index, &next); !status.ok()) {
      return status;
    }
    if (next.objects.empty()) {
      // The host's list got shorter since it was opened.
      return Status::Error(PC_FAILURE_MALFORMED_REPLY,
                           "The host's list changed: it has no object at index " +
                               std::to_string(index) + " any more.");
    }
    next.total = page_.total;  // the size the caller was told stays the list's size
    page_ = std::move(next);
  }
  *object = std::make_unique<OlListObject>(kind_, page_.objects[index - page_.first]);
  return Status();
}

// Goes back to prepared, not made: the filters stay, and the list can be opened again with them or
// given new ones first.
Status OlObjectList::close() {
  if (state_ != State::Open) return Refused("be closed", "opened");
  page_ = {};
  state_ = State::Prepared;
  return Status();
}
