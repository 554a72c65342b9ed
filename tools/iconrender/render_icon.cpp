// Renders an SVG file to PNG files of the given square sizes, as Qt's SVG
// icon engine draws it, so that the program can show those pictures without
// loading that engine:
//
//   kelvo98-render-icon SVG OUT-PREFIX SIZE...
//
// writes OUT-PREFIX-SIZE.png for each SIZE.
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
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      renderer.render(&painter);
    }
    const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("-%1.png").arg(pixels);
    if (!image.save(out, "PNG")) {
      std::fprintf(stderr, "kelvo98-render-icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
