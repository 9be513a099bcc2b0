/*
 * Prepares display texts from resource strings and puts names into a set form. The caption is set
 * on the page's parent window, so the page has to be in its sheet first.
 */
#include "module/pages/PageTexts.h"

#include "module/pages/PageControls.h"
#include "platform/afx/AfxFormatString.h"

namespace {

constexpr UINT kInformationString = 26;

}  // namespace

CString TitleSystemName(const CString& system) {
  if (system.IsEmpty()) return system;
  // The first character keeps its case: "mySYS" gives "mysys", not "Mysys".
  CString rest = system.Mid(1);
  rest.MakeLower();
  return system.Left(1) + rest;
}

void SetSheetTitle(const CWnd& page, UINT stringId, const CString& system) {
  CWnd* sheet = page.GetParent();
  if (sheet == nullptr) return;
  CString title;
  AfxFormatString1(title, LoadPageString(stringId), TitleSystemName(system));
  sheet->SetWindowText(title);
}

void ShowPageInformation(const CWnd& page, int informationControl) {
  if (CWnd* information = page.GetDlgItem(informationControl)) {
    information->SetWindowText(LoadPageString(kInformationString));
  }
}

void NormaliseShareName(CString& name) {
  // Leading blanks stay: " ab " becomes " AB".
  name.TrimRight(_T(' '));
  name.MakeUpper();
}
