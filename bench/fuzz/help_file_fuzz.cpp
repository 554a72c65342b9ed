// libFuzzer target for the help file reader. Whatever the input, reading either
// refuses it with THelpFileError or gives topics that the viewer can show: every
// topic turns into HTML and the keyword index can be built and searched.
#include <cstdint>
#include <cstdlib>

#include "help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const THelpFile help = THelpFile::Parse(input);
    if (!help.Find(QString::fromLatin1(THelpFile::ContentsTopic))) std::abort();
    for (const THelpTopic& topic : help.Topics) (void)help.TopicHtml(topic);
    for (const THelpIndexEntry& entry : help.Index()) {
      if (!help.Find(entry.TopicId)) std::abort();
      if (help.IndexPosition(entry.Keyword) < 0) std::abort();
    }
  } catch (const THelpFileError&) {
    // A damaged file is refused; that is an answer too.
  }
  return 0;
}
