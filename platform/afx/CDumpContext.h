// CDumpContext: the class library's diagnostic output sink. It writes what it is given to its
// file as soon as it is given, as UTF-8 text: wide text is converted, narrow text is taken to
// be UTF-8 already, numbers in decimal and pointers in hexadecimal ("0x1f2e"). A dump context
// without a file discards what it is given. It borrows its file, which must outlive it. Not
// shared between threads without a lock.
#pragma once

#include <string_view>

#include "platform/afx/AfxExport.h"
#include "platform/win32/WinTypes.h"

class CFile;

class AFX_API CDumpContext {
 public:
  // A dump context on `file` (borrowed, may be null: then output is discarded).
  explicit CDumpContext(CFile* file = nullptr);
  CDumpContext(const CDumpContext&) = delete;
  CDumpContext& operator=(const CDumpContext&) = delete;

  // Each writes its argument; a null text writes "(null)".
  CDumpContext& operator<<(LPCWSTR text);
  CDumpContext& operator<<(LPCSTR text);
  CDumpContext& operator<<(int value);
  CDumpContext& operator<<(unsigned int value);  // also UINT and DWORD
  CDumpContext& operator<<(long value);
  CDumpContext& operator<<(unsigned long value);
  CDumpContext& operator<<(long long value);
  CDumpContext& operator<<(unsigned long long value);
  CDumpContext& operator<<(const void* pointer);

  // Makes what was written durable in the file; nothing to do without a file.
  void Flush();

  // The nesting depth that dumps of nested objects may use for indenting.
  int GetDepth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  // The file written to, or null; public, as the class library has it, so that a user of a
  // shared sink can tell whether its output goes anywhere.
  CFile* m_pFile;

 private:
  void Write(std::string_view utf8);

  int depth_ = 0;
};
