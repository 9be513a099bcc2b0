// The static format object a program keeps per format for as long as it runs: it registers a
// constant table when it is built and releases the format when it is destroyed. A table the
// component refuses leaves the format unregistered; the object keeps the reason, and every
// record or array asked of it afterwards fails with an error record that names the format and
// that reason, so a broken descriptor shows up at the call that needs it.
#pragma once

#include <string>

#include "client/programcall/PcFormat.h"
#include "client/programcall/PcRecord.h"
#include "client/programcall/Status.h"
#include "platform/win32/WinTypes.h"

namespace programcall {

class StaticFormat {
 public:
  // REQUIRES: name and table outlive the object.
  StaticFormat(LPCWSTR name, const PcFormatDescriptor& table);
  ~StaticFormat();
  StaticFormat(const StaticFormat&) = delete;
  StaticFormat& operator=(const StaticFormat&) = delete;

  // The format's name as its program knows it ("ZLSL0101").
  LPCWSTR name() const { return name_; }
  const PcFormatDescriptor& table() const { return table_; }
  // The format object records and arrays are made over; empty when the table was refused.
  const PcFormatObject& object() const { return object_; }

  // Success, or why the component refused the table.
  const Status& registration() const { return registration_; }
  bool registered() const { return registration_.ok(); }

  // A new record or array over the format, deleted with delete. Null on failure: for an
  // unregistered format with an error record in *error (added to one already there); when
  // memory runs out *error is left as it is, for the caller's own out-of-memory record.
  PcParameterRecord* CreateRecord(PcErrorRecord** error) const;
  // An array of more than 65535 elements is refused as PcCreateRecordArray refuses it, with
  // *error left as it is and the count in the thread's latest failure.
  PcRecordArray* CreateRecordArray(DWORD count, PcErrorRecord** error) const;

 private:
  void StoreRefusal(PcErrorRecord** error) const;

  LPCWSTR name_;
  const PcFormatDescriptor& table_;
  PcFormatObject object_;
  Status registration_;
};

}  // namespace programcall
