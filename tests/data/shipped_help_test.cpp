/*
 * Loads the help file that ships with the program and follows its links from the contents topic,
 * to find topics that no link leads to or that have no keywords.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "help_file.h"

namespace {

THelpFile ShippedHelp() {
  return THelpFile::Load(qEnvironmentVariable("KELVO_PROGRAM_DIR") + "/KELVO98.HLP");
}

}  // namespace

TEST(ShippedHelp, ReadsWithoutDamageAndEveryTopicIsReachableFromTheContents) {
  const THelpFile help = ShippedHelp();
  EXPECT_EQ(help.Title, "Kelvo98 Help");
  std::set<QString> reached;
  std::vector<QString> pending{THelpFile::ContentsTopic};
  // Captures the topic id up to a bar or closing bracket, so [[id|label]] gives id.
  static const QRegularExpression link(R"(\[\[([^\]|]+))");
  while (!pending.empty()) {
    const QString id = pending.back();
    pending.pop_back();
    // A topic seen before is skipped, which ends the walk when topics link to each other.
    if (!reached.insert(id).second) continue;
    for (const auto& block : help.Find(id)->Blocks)
      for (auto it = link.globalMatch(block.Text); it.hasNext();)
        pending.push_back(it.next().captured(1));
  }
  for (const auto& topic : help.Topics) {
    EXPECT_TRUE(reached.count(topic.Id)) << topic.Id.toStdString();
    EXPECT_FALSE(topic.Keywords.isEmpty()) << topic.Id.toStdString();
  }
}
