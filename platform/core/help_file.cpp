/*
 * Turns a hand-written help text into topics, a keyword index and HTML. Load hands the file's
 * bytes to Parse, which goes through the lines once, building topics and blocks and gathering
 * links, and checks the link targets at the end, when the topics are all known. The lookups and
 * TopicHtml then work on the resulting Topics. Link markup stays in the block text and is matched
 * again by TopicHtml, which relies on the checks made in Parse.
 */
#include "help_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <set>

#include "file_names.h"

namespace {

const QRegularExpression& LinkPattern() {
  // Group 2 is optional: [[find|other text]] captures "find" and "other text", while [[find]]
  // leaves it uncaptured, which TopicHtml tests.
  static const QRegularExpression pattern(QStringLiteral(R"(\[\[([^\]|]*)(?:\|([^\]]*))?\]\])"));
  return pattern;
}

const QRegularExpression& TopicPattern() {
  static const QRegularExpression pattern(QStringLiteral(R"(^== ([a-z0-9-]+): (.+)$)"));
  return pattern;
}

[[noreturn]] void Damaged(int line, const QString& why) {
  throw THelpFileError(QStringLiteral("the help file is damaged (line %1: %2)").arg(line).arg(why));
}

struct TLink {
  int Line;
  QString Target;
};

}  // namespace

THelpFile THelpFile::Load(const QString& path) {
  QFile file;
  if (const QString reason = OpenForReading(file, path); !reason.isEmpty())
    throw THelpFileError(reason);
  return Parse(file.readAll());
}

THelpFile THelpFile::Parse(const QByteArray& bytes) {
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(bytes);
  if (decode.hasError()) throw THelpFileError(QStringLiteral("the help file is not UTF-8 text"));
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);

  if (lines.isEmpty() || lines.front() != QLatin1String(Magic))
    throw THelpFileError(QStringLiteral("this is not a Kelvo98 help file"));

  THelpFile help;
  std::vector<TLink> links;
  std::set<QString> ids;
  THelpTopic* topic = nullptr;
  bool inHeader = false;   // right after "== ...", where keywords may stand
  bool openBlock = false;  // the last block may still take lines

  for (int i = 1; i < lines.size(); ++i) {
    const int lineNo = i + 1;
    const QString& line = lines[i];
    // Skipped before inHeader or openBlock can change, so a comment in the middle of a paragraph
    // does not split it.
    if (line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1String("##"))) continue;
    if (const auto m = TopicPattern().match(line); m.hasMatch()) {
      if (!ids.insert(m.captured(1)).second)
        Damaged(lineNo, QStringLiteral("topic %1 stands twice").arg(m.captured(1)));
      help.Topics.push_back({m.captured(1), m.captured(2).trimmed(), {}, {}});
      // The next push_back may move the topics, but this pointer is then set anew at once.
      topic = &help.Topics.back();
      inHeader = true;
      openBlock = false;
      continue;
    }
    if (line.startsWith(QLatin1String("=="))) Damaged(lineNo, QStringLiteral("bad topic line"));
    if (!topic) {
      if (line.startsWith(QLatin1String("title: ")))
        help.Title = line.mid(7).trimmed();
      else if (!line.trimmed().isEmpty())
        Damaged(lineNo, QStringLiteral("text before the first topic"));
      continue;
    }
    if (inHeader && line.startsWith(QLatin1String("keywords:"))) {
      for (const QString& keyword : line.mid(9).split(QLatin1Char(';')))
        if (!keyword.trimmed().isEmpty()) topic->Keywords << keyword.trimmed();
      continue;
    }
    // Several keywords lines directly after the topic line add up; after any other line, even a
    // blank one, "keywords:" is ordinary text.
    inHeader = false;
    if (line.trimmed().isEmpty()) {
      openBlock = false;
      continue;
    }
    for (auto it = LinkPattern().globalMatch(line); it.hasNext();)
      links.push_back({lineNo, it.next().captured(1).trimmed()});
    // Links are gathered line by line, but TopicHtml sees joined lines: "[[a" followed by "b]]"
    // would become [[a b]], a link whose target was not checked.
    if (line.count(QLatin1String("[[")) != line.count(QLatin1String("]]")))
      Damaged(lineNo, QStringLiteral("a link is not closed on its line"));

    if (line.startsWith(QLatin1String("## "))) {
      topic->Blocks.push_back({THelpBlock::hbHeading, line.mid(3).trimmed()});
      openBlock = false;
    } else if (line.startsWith(QLatin1String("- "))) {
      topic->Blocks.push_back({THelpBlock::hbItem, line.mid(2).trimmed()});
      openBlock = true;
    } else if (openBlock && (topic->Blocks.back().Kind == THelpBlock::hbParagraph ||
                             line.startsWith(QLatin1String("  ")))) {
      // A paragraph takes any plain text line, an item only one indented by two blanks: "- a" then
      // "  b" gives the item "a b", but an unindented "b" starts a paragraph.
      topic->Blocks.back().Text += QLatin1Char(' ') + line.trimmed();
    } else {
      topic->Blocks.push_back({THelpBlock::hbParagraph, line.trimmed()});
      openBlock = true;
    }
  }

  for (const char* required : {ContentsTopic, UsingHelpTopic})
    if (!help.Find(QLatin1String(required)))
      Damaged(lines.size(), QStringLiteral("the topic %1 is missing").arg(QLatin1String(required)));
  for (const auto& link : links)
    if (!help.Find(link.Target))
      Damaged(link.Line, QStringLiteral("a link names the missing topic %1").arg(link.Target));
  if (help.Title.isEmpty()) help.Title = QStringLiteral("Help");
  return help;
}

const THelpTopic* THelpFile::Find(const QString& id) const {
  const auto it = std::find_if(Topics.begin(), Topics.end(),
                               [&](const THelpTopic& topic) { return topic.Id == id; });
  return it == Topics.end() ? nullptr : &*it;
}

std::vector<THelpIndexEntry> THelpFile::Index() const {
  std::vector<THelpIndexEntry> index;
  for (const auto& topic : Topics)
    for (const auto& keyword : topic.Keywords) index.push_back({keyword, topic.Id});
  // The sort must be stable: equal keywords stay in file order, and std::unique keeps the first of
  // each run. Both compare without letter case, so that "Find" and "find" end up side by side and
  // count as equal.
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
    return a.Keyword.compare(b.Keyword, Qt::CaseInsensitive) < 0;
  });
  // A keyword of several topics, or spelt in two cases, is listed once: for
  // its first topic in the file.
  index.erase(std::unique(index.begin(), index.end(),
                          [](const auto& a, const auto& b) {
                            return a.Keyword.compare(b.Keyword, Qt::CaseInsensitive) == 0;
                          }),
              index.end());
  return index;
}

// The position refers to the list as Index returns it, without duplicates. An empty or blank
// prefix matches the first entry, if there is one.
int THelpFile::IndexPosition(const QString& prefix) const {
  const auto index = Index();
  for (std::size_t i = 0; i < index.size(); ++i)
    if (index[i].Keyword.startsWith(prefix.trimmed(), Qt::CaseInsensitive))
      return static_cast<int>(i);
  return -1;
}

QString THelpFile::TopicHtml(const THelpTopic& topic) const {
  const auto inlineHtml = [this](const QString& text) {
    QString html;
    int done = 0;
    for (auto it = LinkPattern().globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      html += text.mid(done, m.capturedStart() - done).toHtmlEscaped();
      const QString target = m.captured(1).trimmed();
      // The result of Find is used without a null test, so the topic must come from this parsed
      // file, where link targets were looked up.
      const QString shown = m.hasCaptured(2) ? m.captured(2) : Find(target)->Title;
      // Both values go in with one arg call, so a "%1" or "%2" within the shown text is not taken
      // for a placeholder.
      html += QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(target, shown.toHtmlEscaped());
      done = m.capturedEnd();
    }
    return html + text.mid(done).toHtmlEscaped();
  };

  QString html = QStringLiteral("<h2>%1</h2>\n").arg(topic.Title.toHtmlEscaped());
  bool inList = false;
  for (const auto& block : topic.Blocks) {
    const bool item = block.Kind == THelpBlock::hbItem;
    // A list tag is written only where items begin or end: paragraph, item, item, heading gives
    // <ul> before the first item and </ul> before the heading.
    if (item != inList) html += item ? QStringLiteral("<ul>\n") : QStringLiteral("</ul>\n");
    inList = item;
    switch (block.Kind) {
      case THelpBlock::hbParagraph:
        html += "<p>" + inlineHtml(block.Text) + "</p>\n";
        break;
      case THelpBlock::hbHeading:
        html += "<h3>" + inlineHtml(block.Text) + "</h3>\n";
        break;
      case THelpBlock::hbItem:
        html += "<li>" + inlineHtml(block.Text) + "</li>\n";
        break;
    }
  }
  // A topic that ends with an item has no later block to close its list.
  if (inList) html += QStringLiteral("</ul>\n");
  return html;
}
