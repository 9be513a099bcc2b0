/*
 * Makes the lookup's record objects on first use and hands out plain pointers to them, while the
 * static set goes on owning them. The release picks one of two arrays, so a page finds the entry
 * by passing the same release as the lookup did. The objects are shared by the whole process, and
 * a new lookup in the same format works on the array the pages read.
 */
#include "module/pages/CurrentShare.h"

#include "module/host/HostFormats.h"
#include "module/host/HostRelease.h"
#include "module/host/PcObjects.h"

namespace {

// Room for the one share asked for, and for what a host sends beside it.
constexpr DWORD kCurrentShareElements = 10;

// The module-wide objects of the lookup, one set per process, deleted at unload.
struct CurrentShareObjects {
  RecordArrayPtr basicEntries;     // ZLSL0100
  RecordArrayPtr extendedEntries;  // ZLSL0101
  ParameterRecordPtr listInformation;
  ParameterRecordPtr parameters;
};

CurrentShareObjects& Objects() {
  static CurrentShareObjects objects;
  return objects;
}

PcParameterRecord* MadeOnce(ParameterRecordPtr& record, const programcall::StaticFormat& format,
                            PcErrorRecord** error) {
  // A failed creation leaves the record null, so the next call tries again.
  if (!record) record.reset(format.CreateRecord(error));
  return record.get();
}

}  // namespace

bool CurrentShareIsExtended(const CString& release) {
  return ReleaseAtLeast(release, kRelease040400);
}

PcRecordArray* CurrentShareArray(const CString& release, PcErrorRecord** error) {
  const bool extended = CurrentShareIsExtended(release);
  RecordArrayPtr& entries = extended ? Objects().extendedEntries : Objects().basicEntries;
  if (entries) return entries.get();
  const programcall::StaticFormat& format =
      extended ? hostformats::ZLSL0101() : hostformats::ZLSL0100();
  RecordArrayPtr made(format.CreateRecordArray(kCurrentShareElements, error));
  // The array is stored only after it has been sized to 10 elements; when sizing fails, made frees
  // it and the static stays null for a later try.
  if (!made || PcSizeRecordArray(made.get(), 0, kCurrentShareElements) != 0) return nullptr;
  entries = std::move(made);
  return entries.get();
}

PcRecordBase* CurrentShareEntry(const CString& release) {
  const CurrentShareObjects& objects = Objects();
  // Looks the array up without making one, so a lookup in the same format has to come first.
  PcRecordArray* entries = CurrentShareIsExtended(release) ? objects.extendedEntries.get()
                                                            : objects.basicEntries.get();
  return PcSelectElement(entries, 0);
}

PcParameterRecord* CurrentShareListInformation(PcErrorRecord** error) {
  return MadeOnce(Objects().listInformation, hostformats::ListInformation(), error);
}

PcParameterRecord* CurrentShareParameters(PcErrorRecord** error) {
  return MadeOnce(Objects().parameters, hostformats::ListSharesParameters(), error);
}
