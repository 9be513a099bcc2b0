#include "platform/afx/CFont.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont::~CFont() = default;

CFont* CFont::FromHandle(HFONT font) {
  // Temporary GDI objects are fonts; a permanent one attached through the base may not be.
  CGdiObject* object = CGdiObject::FromHandle(font);
  return object != nullptr && object->IsKindOf(RUNTIME_CLASS(CFont)) ? static_cast<CFont*>(object)
                                                                      : nullptr;
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* description) {
  if (m_hObject != nullptr) return FALSE;
  return Attach(::CreateFontIndirectW(description));
}

BOOL CFont::GetLogFont(LOGFONTW* description) const {
  if (m_hObject == nullptr || description == nullptr) return FALSE;
  return ::GetObjectW(m_hObject, sizeof(LOGFONTW), description) == static_cast<int>(sizeof(LOGFONTW));
}
