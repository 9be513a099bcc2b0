// One request to "QSYS/QZLSOLST" with the objects it needs: the parameter record, the receiver
// (a record array of the entry format), the list information. They are deleted with the
// request. The share list loaders and the server information queries share it.
#pragma once

#include "client/programcall/StaticFormat.h"
#include "module/host/PcObjects.h"
#include "platform/afx/CString.h"

class ListSharesRequest {
 public:
  enum class Outcome { Ok, Failed, OutOfMemory };

  // The text buffer a field is read into: the longest text field of the list formats, UTF-16.
  static constexpr DWORD kTextBufferBytes = 2050;

  // entryFormat is one of the list's entry formats, whose name the request sends ("ZLSL0101");
  // qualifier is the information qualifier ("*ALL").
  ListSharesRequest(const programcall::StaticFormat& entryFormat, LPCWSTR qualifier);

  // Fills the parameters for a receiver of count entries of receiverLength bytes (0: the
  // receiver array's own buffer size). Stops at the first step that sets *error; a format that
  // could not be registered fails with its reason in *error. A count above what a record array
  // can hold fails (Failed) before anything is asked of the host.
  Outcome Prepare(DWORD count, DWORD receiverLength, PcErrorRecord** error);

  // Replaces the receiver by one of count entries, for a second call after the list grew.
  Outcome Resize(DWORD count, DWORD receiverLength, PcErrorRecord** error);

  // Calls the program on system through a new program call object; true on success.
  bool Call(LPCWSTR system, PcErrorRecord** error);

  // A binary field of the list information (hostformats::ListInformationField).
  DWORD ListInformationValue(WORD field) const;

  // Entry index of the receiver, or null when the host sent no such entry.
  PcRecordBase* Entry(WORD index) const;

  // A text field of an entry, read into a buffer of bufferBytes; false when it is not there.
  bool ReadText(WORD entry, WORD field, DWORD bufferBytes, CString& text) const;

 private:
  Outcome BindReceiver(DWORD count, DWORD receiverLength, PcErrorRecord** error);

  const programcall::StaticFormat& entryFormat_;
  LPCWSTR qualifier_;
  ParameterRecordPtr parameters_;
  RecordArrayPtr receiver_;
  ParameterRecordPtr listInformation_;
};
