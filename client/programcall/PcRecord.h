// Parameter records and record arrays of the program-call component, and their functions.
#pragma once

#include "client/programcall/PcParameterRecord.h"
#include "client/programcall/PcRecordArray.h"
#include "client/programcall/PcRecordBase.h"
