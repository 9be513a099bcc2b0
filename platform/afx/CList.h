// CList<TYPE, ARG_TYPE>: the framework's doubly linked list, the one piece of code behind
// CObList, CPtrList and CStringList. Elements are addressed by POSITION; a POSITION stays valid
// until its element is removed.
//
// Nodes are allocated in blocks of blockSize, as the class library does, and recycled through
// a free list; when the list becomes empty every block is released. Taking an element from an
// empty list or using a null POSITION breaks the contract (AfxContractFault); allocation
// failure escapes as std::bad_alloc and leaves the list as it was.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/afx/AfxContractFault.h"
#include "platform/afx/CObject.h"
#include "platform/afx/Position.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList : public CObject {
 public:
  explicit CList(int blockSize = 10) : blockSize_(std::max(blockSize, 1)) {}
  ~CList() override = default;

  int GetCount() const { return count_; }
  int GetSize() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // REQUIRES: the list is not empty.
  TYPE& GetHead() { return Required(head_, "GetHead of an empty list")->data; }
  const TYPE& GetHead() const { return Required(head_, "GetHead of an empty list")->data; }
  TYPE& GetTail() { return Required(tail_, "GetTail of an empty list")->data; }
  const TYPE& GetTail() const { return Required(tail_, "GetTail of an empty list")->data; }

  // Remove the first or last element and return it. REQUIRES: the list is not empty.
  TYPE RemoveHead() {
    Node* node = Required(head_, "RemoveHead of an empty list");
    TYPE value = node->data;
    Unlink(node);
    return value;
  }
  TYPE RemoveTail() {
    Node* node = Required(tail_, "RemoveTail of an empty list");
    TYPE value = node->data;
    Unlink(node);
    return value;
  }

  // Add an element at either end; return its position.
  POSITION AddHead(ARG_TYPE value) { return InsertAfterNode(nullptr, value); }
  POSITION AddTail(ARG_TYPE value) { return InsertAfterNode(tail_, value); }
  // Add copies of all elements of other, in their order, at either end. Counting first lets
  // a list add itself.
  void AddHead(const CList& other) {
    Node* node = other.tail_;
    for (int left = other.count_; left > 0; --left, node = node->prev) AddHead(node->data);
  }
  void AddTail(const CList& other) {
    Node* node = other.head_;
    for (int left = other.count_; left > 0; --left, node = node->next) AddTail(node->data);
  }

  // Removes every element and releases every block.
  void RemoveAll() {
    blocks_.clear();
    head_ = tail_ = free_ = cursor_ = nullptr;
    count_ = 0;
  }

  // The first or last position, null when the list is empty.
  POSITION GetHeadPosition() const { return ToPosition(head_); }
  POSITION GetTailPosition() const { return ToPosition(tail_); }

  // The element at pos; pos moves to the next (previous) position, null past the end.
  // REQUIRES: pos is not null.
  TYPE& GetNext(POSITION& pos) { return Step(pos, true)->data; }
  const TYPE& GetNext(POSITION& pos) const { return Step(pos, true)->data; }
  TYPE& GetPrev(POSITION& pos) { return Step(pos, false)->data; }
  const TYPE& GetPrev(POSITION& pos) const { return Step(pos, false)->data; }

  // The element at pos. REQUIRES: pos is not null.
  TYPE& GetAt(POSITION pos) { return At(pos)->data; }
  const TYPE& GetAt(POSITION pos) const { return At(pos)->data; }
  void SetAt(POSITION pos, ARG_TYPE value) { At(pos)->data = value; }
  // Removes the element at pos; pos is no longer valid. REQUIRES: pos is not null.
  void RemoveAt(POSITION pos) { Unlink(At(pos)); }

  // Insert before or after pos and return the new position; a null pos inserts at the head
  // (before) or the tail (after).
  POSITION InsertBefore(POSITION pos, ARG_TYPE value) {
    return pos == nullptr ? AddHead(value) : InsertAfterNode(FromPosition(pos)->prev, value);
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE value) {
    return pos == nullptr ? AddTail(value) : InsertAfterNode(FromPosition(pos), value);
  }

  // The position of the first element equal to value after startAfter (from the head when
  // startAfter is null), or null.
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    Node* node = startAfter == nullptr ? head_ : FromPosition(startAfter)->next;
    for (; node != nullptr; node = node->next) {
      if (node->data == value) return ToPosition(node);
    }
    return nullptr;
  }
  // The position of the element with that 0-based index, or null when index is outside.
  // Callers read lists by index one after another, so the walk starts from whichever of the
  // head, the tail and the last index found is nearest: reading every index in turn is linear.
  POSITION FindIndex(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* node = head_;
    int at = 0;
    if (count_ - 1 - index < index) {
      node = tail_;
      at = count_ - 1;
    }
    if (cursor_ != nullptr && std::abs(cursorIndex_ - index) < std::abs(at - index)) {
      node = cursor_;
      at = cursorIndex_;
    }
    linksWalked_ += std::abs(at - index);
    for (; at < index; ++at) node = node->next;
    for (; at > index; --at) node = node->prev;
    cursor_ = node;
    cursorIndex_ = index;
    return ToPosition(node);
  }

  // The links FindIndex has followed over the list's life, so the cost of reading by index
  // can be checked.
  long long linksWalked() const { return linksWalked_; }

 private:
  struct Node {
    Node* next = nullptr;
    Node* prev = nullptr;
    TYPE data{};
  };

  static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
  static Node* FromPosition(POSITION pos) { return reinterpret_cast<Node*>(pos); }

  static Node* Required(Node* node, const char* what) {
    if (node == nullptr) AfxContractFault(what);
    return node;
  }
  static Node* At(POSITION pos) { return Required(FromPosition(pos), "null POSITION in a list"); }
  static Node* Step(POSITION& pos, bool forward) {
    Node* node = At(pos);
    pos = ToPosition(forward ? node->next : node->prev);
    return node;
  }

  // Makes sure the free list holds a node, adding a block when it is empty.
  void EnsureFreeNode() {
    if (free_ != nullptr) return;
    blocks_.push_back(std::make_unique<Node[]>(static_cast<std::size_t>(blockSize_)));
    Node* nodes = blocks_.back().get();
    for (int i = blockSize_ - 1; i >= 0; --i) {
      nodes[i].next = free_;
      free_ = &nodes[i];
    }
  }

  // Links value in after prev (at the head when prev is null).
  POSITION InsertAfterNode(Node* prev, ARG_TYPE value) {
    EnsureFreeNode();
    cursor_ = nullptr;
    Node* node = free_;
    node->data = value;  // may throw; the node is still on the free list then
    free_ = node->next;
    node->prev = prev;
    node->next = prev == nullptr ? head_ : prev->next;
    (node->next == nullptr ? tail_ : node->next->prev) = node;
    (prev == nullptr ? head_ : prev->next) = node;
    ++count_;
    return ToPosition(node);
  }

  void Unlink(Node* node) {
    cursor_ = nullptr;
    (node->prev == nullptr ? head_ : node->prev->next) = node->next;
    (node->next == nullptr ? tail_ : node->next->prev) = node->prev;
    node->data = TYPE{};
    node->prev = nullptr;
    node->next = free_;
    free_ = node;
    if (--count_ == 0) RemoveAll();
  }

  int blockSize_;
  std::vector<std::unique_ptr<Node[]>> blocks_;
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  Node* free_ = nullptr;
  int count_ = 0;
  // The last element FindIndex found, forgotten whenever an element is added or removed.
  // Like the rest of the list it is not safe for use from two threads at once.
  mutable Node* cursor_ = nullptr;
  mutable int cursorIndex_ = 0;
  mutable long long linksWalked_ = 0;
};
