/*
 * Supplies the runtime class data and destructor of the exception base.
 */
#include "platform/afx/CException.h"

IMPLEMENT_DYNAMIC(CException, CObject)

CException::~CException() = default;
