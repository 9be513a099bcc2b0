/*
 * Keeps m_hObject and the module state's GDI map in step: Attach registers the handle before
 * storing it, and DeleteObject detaches before deleting, so the map never names a destroyed handle
 * that the system may give out again.
 */
#include "platform/afx/CGdiObject.h"

#include "platform/afx/AfxHandleMaps.h"
#include "platform/win32/Fonts.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
  return AfxGetHandleMaps().gdiObjects.FromHandle(object);
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (m_hObject != nullptr || !AfxGetHandleMaps().gdiObjects.AttachPermanent(object, this)) {
    return FALSE;
  }
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  AfxGetHandleMaps().gdiObjects.DetachPermanent(object, this);
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  HGDIOBJ object = Detach();
  return object != nullptr && ::DeleteObject(object);
}
