#include "image_formats_preload.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QThread>

namespace {

// Whether a file whose path holds `part` is mapped into this process.
bool Mapped(const QString& part) {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part.toUtf8());
}

// The plugins are loaded on the preload's thread, and their objects belong to
// the window's thread, which reads and writes pictures with them afterwards.
TEST(ImageFormatsPreload, LoadsThePluginsForTheWindowsThread) {
  const QString jpeg = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/libqjpeg.so";
  ASSERT_TRUE(QFile::exists(jpeg));
  ASSERT_FALSE(Mapped("/imageformats/")) << "a picture was read before the preload";
  {
    TImageFormatsPreload preload;
    preload.Wait();
    EXPECT_TRUE(Mapped(jpeg));
  }
  QPluginLoader loader(jpeg);
  const QObject* plugin = loader.instance();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->thread(), QThread::currentThread());

  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QBuffer file;
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(QImageWriter(&file, "jpeg").write(picture));
  file.seek(0);
  const QImage read = QImageReader(&file, "jpeg").read();
  ASSERT_EQ(read.size(), picture.size());
  EXPECT_GT(qRed(read.pixel(4, 4)), 200);
}

}  // namespace
