/*
 * Keeps one Windows file handle and maps the file operations onto Win32 calls. Open translates the
 * mode flags through TranslateFlags before it touches the file, and reads, writes and moves use
 * the handle it stores until Close resets it to hFileNull. Seek and GetPosition share Move, which
 * handles 64-bit positions in two 32-bit halves.
 */
#include "platform/afx/CFile.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

constexpr UINT kAccessMask = 0x3;
constexpr UINT kShareMask = 0x70;

// The Windows access, share mode and disposition of the mode flags; false when not valid.
struct OpenParameters {
  DWORD access = 0;
  DWORD shareMode = 0;
  DWORD disposition = 0;
  DWORD flags = 0;
};

// For example, modeCreate | modeWrite | shareDenyWrite is 0x1021: access bits 1 give
// GENERIC_WRITE, share bits 0x20 give FILE_SHARE_READ, and the disposition is CREATE_ALWAYS.
// Access value 3 and share values above 0x40 are refused.
bool TranslateFlags(UINT openFlags, OpenParameters& parameters) {
  switch (openFlags & kAccessMask) {
    case CFile::modeRead: parameters.access = GENERIC_READ; break;
    case CFile::modeWrite: parameters.access = GENERIC_WRITE; break;
    case CFile::modeReadWrite: parameters.access = GENERIC_READ | GENERIC_WRITE; break;
    default: return false;
  }
  switch (openFlags & kShareMask) {
    case CFile::shareCompat:
    case CFile::shareExclusive: parameters.shareMode = 0; break;
    // Windows takes what others may do, the flags say what they may not, so denying writes shares
    // reading.
    case CFile::shareDenyWrite: parameters.shareMode = FILE_SHARE_READ; break;
    case CFile::shareDenyRead: parameters.shareMode = FILE_SHARE_WRITE; break;
    case CFile::shareDenyNone: parameters.shareMode = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: return false;
  }
  if ((openFlags & CFile::modeCreate) != 0) {
    parameters.disposition = (openFlags & CFile::modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
  } else {
    parameters.disposition = OPEN_EXISTING;
  }
  parameters.flags = FILE_ATTRIBUTE_NORMAL;
  if ((openFlags & CFile::osWriteThrough) != 0) parameters.flags |= FILE_FLAG_WRITE_THROUGH;
  return true;
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull) {}

CFile::~CFile() {
  // A virtual call in a destructor runs this class's Close, not an override in a derived class.
  Close();
}

BOOL CFile::Open(LPCWSTR fileName, UINT openFlags) {
  OpenParameters parameters;
  // Opening over an open file would lose its handle, so it is refused.
  if (m_hFile != hFileNull || !TranslateFlags(openFlags, parameters)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  HANDLE file = CreateFileW(fileName, parameters.access, parameters.shareMode, nullptr,
                            parameters.disposition, parameters.flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  m_hFile = file;
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  DWORD read = 0;
  if (!ReadFile(m_hFile, buffer, count, &read, nullptr)) return 0;
  return read;
}

BOOL CFile::Write(const void* buffer, UINT count) {
  DWORD written = 0;
  return WriteFile(m_hFile, buffer, count, &written, nullptr) && written == count;
}

ULONGLONG CFile::Move(LONGLONG offset, DWORD method) const {
  // The offset is split in halves: 0x100000005 becomes high 1 and low 5.
  LONG high = static_cast<LONG>(static_cast<ULONGLONG>(offset) >> 32);
  DWORD low = SetFilePointer(m_hFile, static_cast<LONG>(static_cast<DWORD>(offset)), &high, method);
  // 0xFFFFFFFF can also be the low half of a valid position, so the last error has to tell a
  // failure apart.
  if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS) return kFailedPosition;
  return (static_cast<ULONGLONG>(static_cast<DWORD>(high)) << 32) | low;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  return Move(offset, from);
}

ULONGLONG CFile::SeekToEnd() {
  return Seek(0, end);
}

void CFile::SeekToBegin() {
  Seek(0, begin);
}

ULONGLONG CFile::GetLength() const {
  DWORD high = 0;
  DWORD low = GetFileSize(m_hFile, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) return 0;
  return (static_cast<ULONGLONG>(high) << 32) | low;
}

ULONGLONG CFile::GetPosition() const {
  return Move(0, FILE_CURRENT);
}

BOOL CFile::Flush() {
  if (m_hFile == hFileNull) return TRUE;
  return FlushFileBuffers(m_hFile);
}

void CFile::Close() {
  if (m_hFile != hFileNull) CloseHandle(m_hFile);
  // The reset lets Close run again, as the destructor does after an explicit Close.
  m_hFile = hFileNull;
}

BOOL CFile::Remove(LPCWSTR fileName) {
  return DeleteFileW(fileName);
}
