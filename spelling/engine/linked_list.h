#pragma once

#include <cstdint>

// A singly linked list that owns its nodes. TDCTFile, TSuggestion and the
// suggestion list build on these two classes.

class TLinkedListNode {
 public:
  TLinkedListNode() = default;
  TLinkedListNode(const TLinkedListNode&) = delete;
  TLinkedListNode& operator=(const TLinkedListNode&) = delete;
  virtual ~TLinkedListNode() = default;

  TLinkedListNode* Next = nullptr;  // the following node; not owned by the node
};

// Owns every node it holds: Delete, Clear and the destructor release nodes
// through their virtual destructor; Remove only unlinks. Operations given a
// null node do nothing. A node belongs to at most one list.
class TLinkedList {
 public:
  TLinkedList() = default;
  TLinkedList(const TLinkedList&) = delete;
  TLinkedList& operator=(const TLinkedList&) = delete;
  virtual ~TLinkedList();

  TLinkedListNode* Head = nullptr;
  TLinkedListNode* Tail = nullptr;
  std::int32_t Count = 0;

  void Append(TLinkedListNode* Node);   // takes ownership
  void Prepend(TLinkedListNode* Node);  // takes ownership
  // Links Node just before Pos (a member, or null / Head for the front).
  void InsertBefore(TLinkedListNode* Pos, TLinkedListNode* Node);
  // Unlinks a member and hands it back to the caller; a non-member is left alone.
  void Remove(TLinkedListNode* Node);
  void Delete(TLinkedListNode* Node);  // Remove, then release
  void Clear();
  // The node whose Next is Node; null for null, for Head and for non-members.
  TLinkedListNode* FindPrevious(TLinkedListNode* Node) const;
  virtual TLinkedListNode* GetNext(TLinkedListNode* Node) const;
};
