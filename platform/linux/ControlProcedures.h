// The window procedures of the system classes, each in a file of its own (ButtonControl.cpp,
// StaticControl.cpp, EditControl.cpp, ComboBoxControl.cpp, ListViewControl.cpp, TabControl.cpp), and the class
// registrations that make them known to CreateWindowExW.
#pragma once

#include "platform/win32/Window.h"

namespace win32 {

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TabControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the classes every process has: "Button", "Static", "Edit", "ComboBox" and the
// dialog class "#32770".
void RegisterSystemClasses(class WindowClasses& classes);

// Registers "SysListView32" (InitCommonControlsEx); registering twice is harmless.
void RegisterListViewClass();

// Registers "SysTabControl32" (InitCommonControlsEx, and every property sheet); registering
// twice is harmless.
void RegisterTabControlClass();

}  // namespace win32
