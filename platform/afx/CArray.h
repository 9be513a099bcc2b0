// CArray<TYPE, ARG_TYPE>: the framework's growable array, the one piece of code behind
// CStringArray, CWordArray, CDWordArray, CUIntArray, CPtrArray and CObArray. Indexes are ints
// from 0 to GetUpperBound(). Reading or writing outside that range (other than through the
// calls that grow the array) breaks the contract (AfxContractFault); allocation failure
// escapes as std::bad_alloc.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/afx/AfxContractFault.h"
#include "platform/afx/CObject.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  ~CArray() override = default;

  int GetSize() const { return static_cast<int>(elements_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return elements_.empty(); }

  // Makes the array newSize elements long (0 when negative): new elements are
  // default-constructed (zero for numbers and pointers), surplus ones are destroyed. growBy is
  // the class library's growth hint; storage here grows geometrically whatever it says.
  void SetSize(int newSize, int growBy = -1) {
    static_cast<void>(growBy);
    elements_.resize(static_cast<std::size_t>(std::max(newSize, 0)));
  }
  // Gives back storage beyond the current size.
  void FreeExtra() { elements_.shrink_to_fit(); }
  void RemoveAll() { elements_.clear(); }

  // REQUIRES (these five): 0 <= index <= GetUpperBound().
  const TYPE& GetAt(int index) const { return elements_[Checked(index)]; }
  void SetAt(int index, ARG_TYPE value) { elements_[Checked(index)] = value; }
  TYPE& ElementAt(int index) { return elements_[Checked(index)]; }
  TYPE& operator[](int index) { return elements_[Checked(index)]; }
  const TYPE& operator[](int index) const { return elements_[Checked(index)]; }

  // Sets the element at index, first growing the array when index is past its end.
  // REQUIRES: index >= 0.
  void SetAtGrow(int index, ARG_TYPE value) {
    if (index >= GetSize()) {
      TYPE copy = value;  // value may refer to an element that growing moves
      SetSize(index + 1);
      elements_[Checked(index)] = std::move(copy);
    } else {
      elements_[Checked(index)] = value;
    }
  }

  // Appends value; returns its index.
  int Add(ARG_TYPE value) {
    TYPE copy = value;
    elements_.push_back(std::move(copy));
    return GetUpperBound();
  }
  // Appends every element of other; returns the index of the first one added.
  int Append(const CArray& other) {
    int first = GetSize();
    std::vector<TYPE> copy = other.elements_;  // other may be this array
    elements_.insert(elements_.end(), copy.begin(), copy.end());
    return first;
  }
  // Makes this array a copy of other.
  void Copy(const CArray& other) {
    if (&other != this) elements_ = other.elements_;
  }

  // Inserts count copies of value before index; an index past the end first grows the array
  // to index. REQUIRES: index >= 0.
  void InsertAt(int index, ARG_TYPE value, int count = 1) {
    if (index < 0) AfxContractFault("CArray::InsertAt with a negative index");
    if (count <= 0) return;
    TYPE copy = value;
    if (index > GetSize()) SetSize(index);
    elements_.insert(elements_.begin() + index, static_cast<std::size_t>(count), copy);
  }
  // Inserts all elements of other before startIndex, growing the array as InsertAt does.
  void InsertAt(int startIndex, const CArray* other) {
    if (startIndex < 0 || other == nullptr) AfxContractFault("CArray::InsertAt with a negative index or no array");
    std::vector<TYPE> copy = other->elements_;
    if (startIndex > GetSize()) SetSize(startIndex);
    elements_.insert(elements_.begin() + startIndex, copy.begin(), copy.end());
  }
  // Removes count elements from index. REQUIRES: they all exist.
  void RemoveAt(int index, int count = 1) {
    if (index < 0 || count < 0 || count > GetSize() - index) {
      AfxContractFault("CArray::RemoveAt outside the array");
    }
    elements_.erase(elements_.begin() + index, elements_.begin() + index + count);
  }

  // The elements in order, for direct access; null when the array is empty. Valid until the
  // array next changes size.
  TYPE* GetData() { return elements_.empty() ? nullptr : elements_.data(); }
  const TYPE* GetData() const { return elements_.empty() ? nullptr : elements_.data(); }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || index >= GetSize()) AfxContractFault("CArray index outside the array");
    return static_cast<std::size_t>(index);
  }

  std::vector<TYPE> elements_;
};
