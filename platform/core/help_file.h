#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// Raised when a help file cannot be read or is damaged; what() says why, with
// the line number for a damaged file.
class THelpFileError : public std::runtime_error {
 public:
  explicit THelpFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A help file: plain UTF-8 text, written by hand.
//
//   KELVO98 HELP 1                      first line, always
//   # a comment                          anywhere, at the start of a line
//   title: Kelvo98 Help                  the viewer's caption, before the first topic
//
//   == contents: Kelvo98 Help Contents   a topic: id (a-z, 0-9, '-') and title
//   keywords: contents; overview         index entries, directly after the topic line
//   A paragraph runs over lines
//   up to a blank line.
//   ## A subheading
//   - a list item; two blanks at the start
//     of a line continue it
//   Links: [[find]] shows the topic's title, [[find|other text]] the text.
//
// The topics "contents" and "using-help" must exist; ids are unique and every
// link names an existing topic. Anything else is a damaged file.
struct THelpBlock {
  enum TKind { hbParagraph, hbHeading, hbItem };
  TKind Kind = hbParagraph;
  QString Text;  // with its [[links]]
};

struct THelpTopic {
  QString Id;
  QString Title;
  QStringList Keywords;
  std::vector<THelpBlock> Blocks;
};

struct THelpIndexEntry {
  QString Keyword;
  QString TopicId;
};

class THelpFile {
 public:
  static constexpr const char* Magic = "KELVO98 HELP 1";
  static constexpr const char* ContentsTopic = "contents";
  static constexpr const char* UsingHelpTopic = "using-help";

  // Both throw THelpFileError.
  static THelpFile Load(const QString& path);
  static THelpFile Parse(const QByteArray& bytes);

  QString Title;
  std::vector<THelpTopic> Topics;  // in file order

  // Null when there is no such topic.
  const THelpTopic* Find(const QString& id) const;
  // Every keyword of every topic, sorted without regard to letter case.
  std::vector<THelpIndexEntry> Index() const;
  // The first index entry whose keyword starts with `prefix` (letter case
  // ignored), or -1: where the index list goes as the user types.
  int IndexPosition(const QString& prefix) const;
  // The topic as HTML; links become <a href="topic:ID">.
  QString TopicHtml(const THelpTopic& topic) const;
};
