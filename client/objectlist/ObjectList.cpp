/*
 * Puts plain functions with integer answers in front of the OlObjectList and OlListObject classes.
 * An operation refuses null handles first, then runs its work as a lambda in Guarded, whose Status
 * Report turns into the answer and the error text. Releasing an object and deleting a list skip
 * Guarded and report directly.
 */
#include "client/objectlist/ObjectList.h"

#include <memory>
#include <new>

#include "client/objectlist/ObjectListKind.h"
#include "client/objectlist/OlObjectList.h"
#include "client/programcall/PcSystemName.h"

namespace {

using programcall::Status;

// Leaves the outcome in the error handle and answers it.
int Report(const Status& status, CoreErrorHandle error) {
  if (error != nullptr) {
    if (status.ok()) {
      error->clear();
    } else {
      error->fail(status.reason());
    }
  }
  // Every failed Status becomes the same code here, so a finer answer such as OL_BUFFER_TOO_SHORT
  // has to travel another way.
  return status.ok() ? 0 : OL_FAILED;
}

int NoList(CoreErrorHandle error) {
  return Report(Status::Error(PC_FAILURE_REQUEST, "No object list was given."), error);
}

// Runs an operation; memory running out is a failure like any other, never an exception.
template <typename Operation>
int Guarded(CoreErrorHandle error, Operation operation) {
  // An operation must express its other failures as a Status, since bad_alloc is the one exception
  // caught.
  try {
    return Report(operation(), error);
  } catch (const std::bad_alloc&) {
    return Report(Status::Error(PC_FAILURE_OUT_OF_MEMORY,
                                "Out of memory - cannot perform action."),
                  error);
  }
}

}  // namespace

int OlCreateObjectList(LPCWSTR system, DWORD kind, OlListHandle* list, CoreErrorHandle error) {
  if (list == nullptr) {
    return Report(Status::Error(PC_FAILURE_REQUEST, "No place for the list was given."), error);
  }
  *list = nullptr;
  return Guarded(error, [&] {
    const objectlist::ObjectListKind* known = objectlist::FindObjectListKind(kind);
    if (known == nullptr) {
      return Status::Error(PC_FAILURE_REQUEST,
                           "List kind " + std::to_string(kind) + " is not one the library knows.");
    }
    // A null system is judged as empty text. The name is checked as given, without the trimming
    // and upper-casing the console's conversion does.
    win32::WideStringView name = system != nullptr ? win32::WideView(system) : _T("");
    if (std::string problem = programcall::SystemNameProblem(name); !problem.empty()) {
      return Status::Error(PC_FAILURE_REQUEST, problem);
    }
    *list = new OlObjectList(win32::WideString(name), *known);
    return Status();
  });
}

int OlPrepareObjectList(OlListHandle list, CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  return Guarded(error, [&] { return list->prepare(); });
}

int OlSetListFilter(OlListHandle list, DWORD key, LPCWSTR value, CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  return Guarded(error, [&] { return list->setFilter(key, value); });
}

int OlOpenObjectList(OlListHandle list, DWORD mode, CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  return Guarded(error, [&] { return list->open(mode); });
}

int OlGetListSize(OlListHandle list, DWORD* count, DWORD* status, CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  return Guarded(error, [&] {
    // The Status is held in outcome because the caller's list state may be written only after the
    // size was obtained.
    Status outcome = list->size(count);
    if (outcome.ok() && status != nullptr) *status = OL_LIST_COMPLETE;
    return outcome;
  });
}

int OlGetListObject(OlListHandle list, DWORD index, OlObjectHandle* object,
                    CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  if (object == nullptr) {
    return Report(Status::Error(PC_FAILURE_REQUEST, "No place for the object was given."), error);
  }
  *object = nullptr;
  return Guarded(error, [&] {
    // Owns the object until release() hands it to the caller; if fetching throws, *object keeps
    // the null set above.
    std::unique_ptr<OlListObject> made;
    Status status = list->object(index, &made);
    *object = made.release();
    return status;
  });
}

int OlGetObjectAttribute(OlObjectHandle object, DWORD key, WCHAR* buffer, DWORD bufferLength,
                         DWORD* neededLength, DWORD* dataType, CoreErrorHandle error) {
  if (object == nullptr) {
    return Report(Status::Error(PC_FAILURE_REQUEST, "No list object was given."), error);
  }
  std::string reason;
  // Carries the attribute's own code past Guarded, which knows only 0 and OL_FAILED: for a short
  // buffer Guarded returns 1, but this function answers 2. The initial value stands when
  // attribute() runs out of memory before answering.
  int answer = OL_FAILED;
  Guarded(error, [&] {
    answer = object->attribute(key, buffer, bufferLength, neededLength, dataType, &reason);
    return answer == 0 ? Status() : Status::Error(PC_FAILURE_REQUEST, reason);
  });
  return answer;
}

int OlReleaseListObject(OlObjectHandle object, CoreErrorHandle error) {
  if (object == nullptr) {
    return Report(Status::Error(PC_FAILURE_REQUEST, "No list object was given."), error);
  }
  // Ends the ownership OlGetListObject gave the caller; the handle must not be used again.
  delete object;
  return Report(Status(), error);
}

int OlCloseObjectList(OlListHandle list, CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  // The list stays allocated after closing, whatever the outcome, until OlDeleteObjectList.
  return Guarded(error, [&] { return list->close(); });
}

int OlDeleteObjectList(OlListHandle list, CoreErrorHandle error) {
  if (list == nullptr) return NoList(error);
  // A destructor returns no Status, so deleting a non-null list answers 0. A caller that needs to
  // know how closing went must call OlCloseObjectList first.
  delete list;
  return Report(Status(), error);
}
