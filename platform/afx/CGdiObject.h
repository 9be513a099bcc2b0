// CGdiObject: the base of the class library's GDI objects, bound to a handle permanently
// (Attach, the Create functions of a derived class) or temporarily (FromHandle, kept in the
// module state's map; see platform/afx/AfxHandleMaps.h). A permanent object deletes its GDI
// object with itself.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CObject.h"
#include "platform/win32/WindowTypes.h"

class AFX_API CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

 public:
  CGdiObject() = default;
  ~CGdiObject() override;

  static CGdiObject* FromHandle(HGDIOBJ object);

  // FALSE when this object already has a handle or `object` is null or already attached.
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  // Detaches and deletes the GDI object; FALSE when there was none.
  BOOL DeleteObject();
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  HGDIOBJ m_hObject = nullptr;
};
