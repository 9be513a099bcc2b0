// Writing a dialog template in memory, in the DLGTEMPLATE or DLGTEMPLATEEX layout a resource
// compiler writes: what MessageBoxW builds its box from, and what tests build dialogs from.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win32/Dialog.h"

namespace win32 {

class DialogTemplateWriter {
 public:
  struct Frame {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::u16string_view title;
    WORD pointSize = 8;                 // with DS_SETFONT in the style
    std::u16string_view typeface = u"MS Shell Dlg";
    DWORD helpId = 0;                   // the extended layout only
  };
  struct Item {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    std::u16string_view className;      // or a system class ordinal (0x80 Button ... 0x85 ComboBox)
    WORD classOrdinal = 0;
    std::u16string_view title;
    DWORD helpId = 0;                   // the extended layout only
  };

  DialogTemplateWriter(const Frame& frame, bool extended);

  void Add(const Item& item);

  // The template as CreateDialogIndirectParamW takes it; valid while the writer lives and
  // nothing is added.
  LPCDLGTEMPLATEW get() const { return reinterpret_cast<LPCDLGTEMPLATEW>(words_.data()); }
  std::vector<BYTE> bytes() const;

 private:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value);
  void Text(std::u16string_view text);
  void AlignToDword();

  std::vector<WORD> words_;
  bool extended_;
  std::size_t countAt_ = 0;
};

}  // namespace win32
