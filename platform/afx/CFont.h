// CFont: a font object (platform/afx/CGdiObject.h).
#pragma once

#include "platform/afx/CGdiObject.h"
#include "platform/win32/Fonts.h"

class AFX_API CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

 public:
  CFont() = default;
  ~CFont() override;

  static CFont* FromHandle(HFONT font);

  // Makes a font of the description and attaches it; FALSE when one is attached already or
  // the font cannot be made.
  BOOL CreateFontIndirect(const LOGFONTW* description);
  // Copies the font's description; FALSE without a font.
  BOOL GetLogFont(LOGFONTW* description) const;
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }  // NOLINT
};
