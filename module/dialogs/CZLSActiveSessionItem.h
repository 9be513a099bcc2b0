// CZLSActiveSessionItem: one session that a PC user holds with the host's file server, as the
// console collected it for the sessions dialog. The dialog reads the four fields below and
// destroys items through the virtual destructor; a console may derive its own item class and
// add fields. The constructor and the destructor are inline so that a console can make and
// derive items without linking the module's code.
//
// The dialog keeps the address of sessionId as its row's item data: an item must stay alive and
// in place for as long as the dialog that shows it, which the owning list guarantees.
#pragma once

#include <cstdint>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CZLSActiveSessionItem : public CObject {
 public:
  CZLSActiveSessionItem() = default;
  CZLSActiveSessionItem(std::int64_t id, const CString& first, const CString& second,
                        const CString& third)
      : sessionId(id), column3Text(third), column1Text(first), column2Text(second) {}
  ~CZLSActiveSessionItem() override {}

  // The server's identifier of the session, in the PC's own byte order.
  std::int64_t sessionId = 0;
  // The texts of the third, first and second columns of the dialog's table.
  CString column3Text;
  CString column1Text;
  CString column2Text;
};
