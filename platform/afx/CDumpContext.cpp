/*
 * Turns each value into UTF-8 text and hands it to the private Write, the one path by which text
 * reaches the file. The operators return the context, so output can be chained; with no file the
 * text is still formatted and then dropped.
 */
#include "platform/afx/CDumpContext.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/afx/CFile.h"
#include "platform/extras/TextEdges.h"

CDumpContext::CDumpContext(CFile* file) : m_pFile(file) {}

void CDumpContext::Write(std::string_view utf8) {
  if (m_pFile == nullptr || utf8.empty()) return;
  m_pFile->Write(utf8.data(), static_cast<UINT>(utf8.size()));
}

CDumpContext& CDumpContext::operator<<(LPCWSTR text) {
  Write(text == nullptr ? "(null)" : win32::Utf16ToUtf8(text));
  return *this;
}

CDumpContext& CDumpContext::operator<<(LPCSTR text) {
  Write(text == nullptr ? "(null)" : std::string_view(text));
  return *this;
}

CDumpContext& CDumpContext::operator<<(int value) {
  Write(std::to_string(value));
  return *this;
}

CDumpContext& CDumpContext::operator<<(unsigned int value) {
  Write(std::to_string(value));
  return *this;
}

CDumpContext& CDumpContext::operator<<(long value) {
  Write(std::to_string(value));
  return *this;
}

CDumpContext& CDumpContext::operator<<(unsigned long value) {
  Write(std::to_string(value));
  return *this;
}

CDumpContext& CDumpContext::operator<<(long long value) {
  Write(std::to_string(value));
  return *this;
}

CDumpContext& CDumpContext::operator<<(unsigned long long value) {
  Write(std::to_string(value));
  return *this;
}

CDumpContext& CDumpContext::operator<<(const void* pointer) {
  constexpr char kDigits[] = "0123456789abcdef";
  auto value = reinterpret_cast<std::uintptr_t>(pointer);
  std::string text;
  // Digits come out lowest first and go in at the front: 0x1f2e builds up as e, 2e, f2e, 1f2e. The
  // body runs before the test, so a null pointer still gets one digit and prints as 0x0.
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  Write("0x" + text);
  return *this;
}

void CDumpContext::Flush() {
  if (m_pFile != nullptr) m_pFile->Flush();
}
