// CObject: the root of the framework's class tree. Every class derived from it may carry
// run-time class information (DECLARE_DYNAMIC in the class, IMPLEMENT_DYNAMIC in one source
// file), which RUNTIME_CLASS names and IsKindOf tests. Objects are not copyable, as in the
// class library.
//
// Virtual slots, in this order: GetRuntimeClass, the destructor, AssertValid.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CRuntimeClass.h"

// The run-time class record of class_name.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// In the class body: declares the class's run-time class record and its GetRuntimeClass.
#define DECLARE_DYNAMIC(class_name)                  \
 public:                                             \
  static const CRuntimeClass class##class_name;      \
  const CRuntimeClass* GetRuntimeClass() const override;

// In one source file: defines the record of class_name, derived from base_class_name.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                    \
  const CRuntimeClass class_name::class##class_name = {                                   \
      #class_name, static_cast<int>(sizeof(class_name)), RUNTIME_CLASS(base_class_name)}; \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

class AFX_API CObject {
 public:
  static const CRuntimeClass classCObject;

  // The record of the object's most derived class that declares one.
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject();
  // Checks the object's invariants in diagnostic builds; the base class has none to check.
  virtual void AssertValid() const;

  // True when the object's class is cls or derives from it.
  bool IsKindOf(const CRuntimeClass* cls) const;

  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

 protected:
  CObject() = default;
};
