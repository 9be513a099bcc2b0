// Building a dialog from a template already read, for the parts of the window system that
// change a template before the dialog is made from it (property pages become child controls
// of their sheet).
#pragma once

#include <optional>

#include "platform/linux/DialogTemplate.h"
#include "platform/win32/Dialog.h"

namespace win32 {

// The template in memory, read as far as it says; nothing when it cannot be read.
std::optional<DialogTemplate> ReadDialogTemplateInMemory(LPCDLGTEMPLATEW dialogTemplate);

// The RT_DIALOG resource `name` of the module, read; nothing (with the last error set) when
// the module has none or it cannot be read.
std::optional<DialogTemplate> ReadDialogTemplateResource(HINSTANCE instance, LPCWSTR name);

// Makes the modeless dialog as CreateDialogIndirectParamW does, from the template read;
// null when a control cannot be made or the dialog is destroyed during WM_INITDIALOG.
HWND CreateDialogFromReadTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND parent,
                                  DLGPROC dialogProc, LPARAM initParam);

}  // namespace win32
