#include "platform/afx/CGdiObject.h"

#include "platform/afx/AfxHandleMaps.h"
#include "platform/win32/Fonts.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
  return AfxGetHandleMaps().gdiObjects.FromHandle(object);
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (object == nullptr || m_hObject != nullptr) return FALSE;
  if (AfxGetHandleMaps().gdiObjects.LookupPermanent(object) != nullptr) return FALSE;
  AfxGetHandleMaps().gdiObjects.SetPermanent(object, this);
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  if (object != nullptr && AfxGetHandleMaps().gdiObjects.LookupPermanent(object) == this) {
    AfxGetHandleMaps().gdiObjects.RemovePermanent(object);
  }
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  HGDIOBJ object = Detach();
  return object != nullptr && ::DeleteObject(object);
}
