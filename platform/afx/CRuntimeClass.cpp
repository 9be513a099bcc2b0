/*
 * Follows base links comparing record addresses; a null base gives false.
 */
#include "platform/afx/CRuntimeClass.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
    if (cls == base) return true;
  }
  return false;
}
