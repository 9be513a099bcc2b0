// All collections of the framework in one include: the lists, the typed pointer list and the
// arrays.
#pragma once

#include "platform/afx/CDWordArray.h"
#include "platform/afx/CObArray.h"
#include "platform/afx/CObList.h"
#include "platform/afx/CPtrArray.h"
#include "platform/afx/CPtrList.h"
#include "platform/afx/CStringArray.h"
#include "platform/afx/CStringList.h"
#include "platform/afx/CTypedPtrList.h"
#include "platform/afx/CUIntArray.h"
#include "platform/afx/CWordArray.h"
