/*
 * Checks the name BackupFilePath derives from a document's path, as tables of path and expected
 * result. The tests cover the plain rule, names too short for it, names it would map to
 * themselves, and the empty path.
 */
#include "backup_name.h"

#include <gtest/gtest.h>

namespace {

TEST(BackupFilePath, LastThreeCharactersBecomeTildeBkOrANameWithoutADotGetsDotTildeBk) {
  const struct {
    const char* Document;
    const char* Backup;
  } cases[] = {
      {"C:\\DOCS\\NOTES.TXT", "C:\\DOCS\\NOTES.~bk"},
      {"C:\\DOCS\\README", "C:\\DOCS\\README.~bk"},
      {"C:\\DOCS\\PAGE.HTML", "C:\\DOCS\\PAGE.H~bk"},
      {"C:\\DOCS\\A.C", "C:\\DOCS\\~bk"},
      {"/docs/notes.txt", "/docs/notes.~bk"},
      {"/docs/README", "/docs/README.~bk"},
      {"/docs/page.html", "/docs/page.h~bk"},
      {"/docs/a.c", "/docs/~bk"},                            // the whole name is cut
      {"/home/my.docs/README", "/home/my.docs/README.~bk"},  // a dot in the folder only
      {"/home/my.docs/plan.txt", "/home/my.docs/plan.~bk"},
      {"notes.txt", "notes.~bk"},  // no folder
      {"/docs/archive.tar.gz", "/docs/archive.tar~bk"},
      {"/docs/trailing.", "/docs/traili~bk"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupFilePath(c.Document), c.Backup) << c.Document;
}

TEST(BackupFilePath, NeverReachesIntoTheFolder) {
  // The name ".c" has two characters, so cutting three would take the slash as well. The cut stops
  // at the start of the name.
  EXPECT_EQ(BackupFilePath("/home/u/.c"), "/home/u/~bk");
  EXPECT_EQ(BackupFilePath("/home/u/x."), "/home/u/~bk");
}

TEST(BackupFilePath, NeverNamesTheDocumentItself) {
  // Cutting three characters from "notes.~bk" and adding "~bk" would give the same path again, and
  // the backup would be the document. Such a name gets ".~bk" added whole.
  const struct {
    const char* Document;
    const char* Backup;
  } cases[] = {
      {"/docs/notes.~bk", "/docs/notes.~bk.~bk"},
      {"/docs/page.h~bk", "/docs/page.h~bk.~bk"},
      {"/docs/.~bk", "/docs/.~bk.~bk"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupFilePath(c.Document), c.Backup) << c.Document;
  EXPECT_EQ(BackupFilePath("/docs/~bk"), "/docs/~bk.~bk");  // no dot: the plain rule
}

TEST(BackupFilePath, EmptyPathGivesEmptyName) { EXPECT_EQ(BackupFilePath(""), ""); }

}  // namespace
