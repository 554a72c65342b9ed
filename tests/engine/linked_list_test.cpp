/*
 * Checks the singly linked list through nodes that write their id into a vector when they are
 * destroyed. That vector shows both when and in which order nodes are released, and so who owns
 * them: the list owns what is linked, and Remove hands a node back to the caller. In each test the
 * vector is declared before the list, because nodes released by the list's destructor still write
 * to it.
 */
#include "linked_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A node that records its release, to prove the list frees nodes as their own class.
class TTracked : public TLinkedListNode {
 public:
  TTracked(std::vector<int>& released, int id) : Released(released), Id(id) {}
  ~TTracked() override { Released.push_back(Id); }
  std::vector<int>& Released;
  int Id;
};

std::vector<int> Ids(const TLinkedList& list) {
  std::vector<int> ids;
  for (TLinkedListNode* n = list.Head; n; n = list.GetNext(n))
    ids.push_back(static_cast<TTracked*>(n)->Id);
  return ids;
}

}  // namespace

TEST(LinkedList, AppendPrependAndInsertBeforeKeepHeadTailAndCount) {
  std::vector<int> released;
  TLinkedList list;
  // Null nodes are ignored and not counted; the count of 5 below covers the real nodes only.
  list.Append(nullptr);
  list.Prepend(nullptr);
  auto* two = new TTracked(released, 2);
  list.Append(two);
  list.Append(new TTracked(released, 4));
  list.Prepend(new TTracked(released, 1));
  // Inserting before the tail leaves the tail alone, while inserting before the head must move
  // Head.
  list.InsertBefore(list.Tail, new TTracked(released, 3));
  auto* zero = new TTracked(released, 0);
  list.InsertBefore(list.Head, zero);
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list.Head, zero);
  EXPECT_EQ(static_cast<TTracked*>(list.Tail)->Id, 4);
  EXPECT_EQ(list.Count, 5);
  EXPECT_EQ(list.FindPrevious(two)->Next, two);
  EXPECT_EQ(list.FindPrevious(list.Head), nullptr);
  EXPECT_EQ(list.FindPrevious(nullptr), nullptr);

  // Both live on the stack, so linking one would make the list delete memory it does not own.
  TTracked outsider(released, 8);
  TTracked stray(released, 9);
  list.InsertBefore(&outsider, &stray);  // Pos not a member: Stray is not linked
  EXPECT_EQ(list.Count, 5);
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(LinkedList, RemoveUnlinksWithoutReleasingAndDeleteReleases) {
  std::vector<int> released;
  TLinkedList list;
  auto* only = new TTracked(released, 1);
  list.Append(only);
  list.Remove(only);
  EXPECT_EQ(list.Head, nullptr);
  EXPECT_EQ(list.Tail, nullptr);
  EXPECT_EQ(list.Count, 0);
  EXPECT_TRUE(released.empty());

  TTracked outsider(released, 9);
  list.Append(only);
  list.Append(new TTracked(released, 2));
  list.Remove(&outsider);  // not a member: nothing changes
  EXPECT_EQ(list.Count, 2);
  // A removed node is the caller's again: this one is released at the end.
  const std::unique_ptr<TLinkedListNode> removed(list.Tail);
  list.Remove(removed.get());  // the tail moves back to its predecessor
  EXPECT_EQ(list.Tail, only);
  EXPECT_EQ(list.Count, 1);
  EXPECT_TRUE(released.empty());
  list.Delete(only);
  // Only id 1 was released, although node 2 had been in the list too.
  EXPECT_EQ(released, (std::vector<int>{1}));
  EXPECT_EQ(list.Count, 0);
}

TEST(LinkedList, ClearAndDestructionReleaseEveryNode) {
  std::vector<int> released;
  {
    TLinkedList list;
    for (int i = 0; i < 3; ++i) list.Append(new TTracked(released, i));
    list.Clear();
    EXPECT_EQ(released, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.Count, 0);
    // A cleared list can be filled again; the end of the block then destroys it with node 7 still
    // linked.
    list.Append(new TTracked(released, 7));
  }
  EXPECT_EQ(released.back(), 7);
}
