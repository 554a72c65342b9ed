// Renders an SVG file at the given square sizes, as Qt's SVG icon engine
// draws it, so that the program can show those pictures without loading that
// engine or decoding an image file:
//
//   kelvo98-render-icon SVG OUT-PREFIX SIZE...
//
// writes OUT-PREFIX-SIZE.rgba for each SIZE: SIZE x SIZE pixels, rows from the
// top, four bytes each, red, green, blue and alpha, premultiplied (the bytes
// of QImage::Format_RGBA8888_Premultiplied, the same on every machine).
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: kelvo98-render-icon SVG OUT-PREFIX SIZE...\n");
    return 2;
  }
  // Drawing into an image needs no application object, nor a display.
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "kelvo98-render-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int pixels = std::atoi(argv[i]);
    QSize size = renderer.defaultSize();
    size.scale(pixels, pixels, Qt::KeepAspectRatio);
    if (size != QSize(pixels, pixels)) {
      std::fprintf(stderr, "kelvo98-render-icon: %s is not square\n", argv[1]);
      return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      renderer.render(&painter);
    }
    const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("-%1.rgba").arg(pixels);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.constBits()), bytes.sizeInBytes()) !=
            bytes.sizeInBytes() ||
        !file.flush()) {
      std::fprintf(stderr, "kelvo98-render-icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
