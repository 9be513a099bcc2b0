// Small steps on a page's controls that the share pages share: enabling, hiding, fixing an
// edit's text, the warning that names what to correct and puts the focus there, the record of
// a failed call shown to the user, and the button-style requests of a page without a default
// button of its own.
#pragma once

#include <initializer_list>

#include "platform/afx/CWnd.h"

class PcErrorRecord;

// Enables or disables (shows or hides) the page's control id; a missing control is skipped.
void EnableControl(const CWnd& page, int id, BOOL enable);
void ShowControl(const CWnd& page, int id, BOOL show);
void EnableControls(const CWnd& page, std::initializer_list<int> ids, BOOL enable);
void ShowControls(const CWnd& page, std::initializer_list<int> ids, BOOL show);

// Makes the edit read-only and takes it out of the tab order.
void FixEdit(const CWnd& page, int id);

// Gives the control the focus; a missing control is skipped.
void FocusControl(const CWnd& page, int id);

// Shows the text in a warning box, then gives the control the focus.
void WarnAndFocus(const CWnd& page, const CString& text, int focusId);
// The same with the text of a string of the module's resource source.
void WarnAndFocus(const CWnd& page, UINT stringId, int focusId);

// Shows the record of a failed call over the owner when it holds one, and deletes it either
// way.
void ShowAndDeleteError(PcErrorRecord* error, HWND owner);

// A string of the module's resource source; empty when it is missing.
CString LoadPageString(UINT id);

// Posts the button the request to become an ordinary push button, and asks the page's control 1
// (when its template has one) to become the default button.
void ReturnDefaultToControlOne(const CWnd& page, int buttonId);
