/*
 * Throws the exception by value, so handlers catch it by reference.
 */
#include "platform/afx/CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

CUserException::~CUserException() = default;

void AfxThrowUserException() { throw CUserException(); }
