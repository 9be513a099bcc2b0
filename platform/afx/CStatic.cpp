/*
 * Links CStatic's class record to CWnd's and defines the destructor.
 */
#include "platform/afx/CStatic.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::~CStatic() = default;
