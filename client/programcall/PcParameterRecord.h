// A parameter record: one record of a registered format. Over a parameter-list format each
// field is one parameter of a program call; over a record format (such as the list
// information) it is a nested record bound into another record.
#pragma once

#include <memory>

#include "client/programcall/PcFormat.h"
#include "client/programcall/PcRecordBase.h"

class PcParameterRecord : public PcRecordBase {
 public:
  explicit PcParameterRecord(std::shared_ptr<const programcall::FormatLayout> layout);
  ~PcParameterRecord() override;
};

// Makes an empty record of a registered format; deleted with delete. Returns null when the
// format is not registered or the record cannot be allocated, with the reason as the thread's
// latest failure; never throws.
PcParameterRecord* PcCreateRecord(const PcFormatObject& format);
