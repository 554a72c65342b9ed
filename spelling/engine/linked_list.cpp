/*
 * Keeps Head, Tail and Count in step through each change. Appending and removing the head take
 * constant time, while inserting before or removing another node walks from Head to find its
 * predecessor.
 */
#include "linked_list.h"

TLinkedList::~TLinkedList() { Clear(); }

void TLinkedList::Append(TLinkedListNode* Node) {
  if (!Node) return;
  Node->Next = nullptr;
  if (!Head)
    Head = Node;
  else
    Tail->Next = Node;
  Tail = Node;
  ++Count;
}

void TLinkedList::Prepend(TLinkedListNode* Node) {
  if (!Node) return;
  Node->Next = Head;
  Head = Node;
  // In an empty list the new node is also the last one; without this the next Append would follow
  // a null Tail.
  if (!Tail) Tail = Node;
  ++Count;
}

void TLinkedList::InsertBefore(TLinkedListNode* Pos, TLinkedListNode* Node) {
  if (!Node) return;
  if (!Pos || Pos == Head) {
    Prepend(Node);
    return;
  }
  TLinkedListNode* previous = FindPrevious(Pos);
  if (!previous) return;  // Pos is not a member: linking would lose Node
  Node->Next = Pos;
  previous->Next = Node;
  ++Count;
}

void TLinkedList::Remove(TLinkedListNode* Node) {
  if (!Node) return;
  if (Node == Head) {
    Head = Node->Next;
    // Head and Tail are the same node only in a list of one, which is now empty.
    if (Node == Tail) Tail = nullptr;
  } else {
    TLinkedListNode* previous = FindPrevious(Node);
    if (!previous) return;
    previous->Next = Node->Next;
    if (Node == Tail) Tail = previous;
  }
  Node->Next = nullptr;
  --Count;
}

void TLinkedList::Delete(TLinkedListNode* Node) {
  if (!Node) return;
  // Unlinked first, so that neither the list nor a neighbour still points at the node when it is
  // freed.
  Remove(Node);
  delete Node;
}

void TLinkedList::Clear() {
  while (Head) Delete(Head);
}

TLinkedListNode* TLinkedList::FindPrevious(TLinkedListNode* Node) const {
  if (!Node || Node == Head) return nullptr;
  for (TLinkedListNode* n = Head; n; n = n->Next)
    if (n->Next == Node) return n;
  return nullptr;
}

TLinkedListNode* TLinkedList::GetNext(TLinkedListNode* Node) const { return Node->Next; }
