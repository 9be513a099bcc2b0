// CFile: the class library's file, over the Windows file functions (platform/win32/Files.h).
// Open takes the class library's mode flags: one access mode, one share mode, modeCreate (an
// existing file is emptied unless modeNoTruncate is given too) and osWriteThrough. Failures do
// not throw: the functions answer FALSE, 0 or kFailedPosition, and the thread's last error
// (GetLastError) tells why. The object owns its handle and closes it when it goes. Not shared
// between threads without a lock.
//
// Virtual slots, after CObject's: Open, Read, Write, Seek, GetLength, GetPosition, Flush, Close.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CObject.h"
#include "platform/win32/Files.h"

class AFX_API CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags : UINT {
    modeRead = 0x00000,
    modeWrite = 0x00001,
    modeReadWrite = 0x00002,
    shareCompat = 0x00000,
    shareExclusive = 0x00010,
    shareDenyWrite = 0x00020,
    shareDenyRead = 0x00030,
    shareDenyNone = 0x00040,
    modeNoInherit = 0x00080,
    modeCreate = 0x01000,
    modeNoTruncate = 0x02000,
    typeText = 0x04000,
    typeBinary = 0x08000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

  // The handle of a closed file.
  static const HANDLE hFileNull;
  // What Seek and SeekToEnd answer when the move failed.
  static constexpr ULONGLONG kFailedPosition = ~ULONGLONG{0};

  CFile();
  ~CFile() override;

  // Opens `fileName` (a Windows or POSIX path) with the mode flags. TRUE on success; FALSE with
  // the file left closed when it cannot be opened, when the flags are not valid
  // (ERROR_INVALID_PARAMETER) or when this object already has a file open.
  virtual BOOL Open(LPCWSTR fileName, UINT openFlags);

  // Reads up to `count` bytes at the position; the number read, 0 at the end or on failure.
  virtual UINT Read(void* buffer, UINT count);

  // Writes `count` bytes at the position; TRUE when all of them were written.
  virtual BOOL Write(const void* buffer, UINT count);

  // Moves the position by `offset` from begin, current or end; the new position, or
  // kFailedPosition with the position unchanged.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);

  // Moves to the end; the new position (the length), or kFailedPosition.
  ULONGLONG SeekToEnd();
  // Moves to the start.
  void SeekToBegin();

  // The length in bytes; 0 when it cannot be told.
  virtual ULONGLONG GetLength() const;
  // The current position; kFailedPosition when it cannot be told.
  virtual ULONGLONG GetPosition() const;

  // Makes what was written durable; TRUE also for a closed file, which has nothing to flush.
  virtual BOOL Flush();

  // Closes the file if open; m_hFile becomes hFileNull.
  virtual void Close();

  // Deletes the file; TRUE on success (see DeleteFileW for the failures).
  static BOOL Remove(LPCWSTR fileName);

  // The open file's handle, or hFileNull.
  HANDLE m_hFile;

 private:
  ULONGLONG Move(LONGLONG offset, DWORD method) const;
};
