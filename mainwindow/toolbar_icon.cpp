#include "toolbar_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {

// Below this the ink is hard to tell from the background at 16 pixels.
constexpr double kMinInkContrast = 3.0;
constexpr double kDisabledOpacity = 0.4;

double Luminance(const QColor& colour) {
  const auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

class TPaletteIconEngine : public QIconEngine {
 public:
  explicit TPaletteIconEngine(QByteArray svg) : FSvg(std::move(svg)) {}

  QIconEngine* clone() const override { return new TPaletteIconEngine(FSvg); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect,
                        pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    // Drawn by Qt's SVG image plugin, which brings its library in with it:
    // the editor starts without that library.
    QBuffer svg;
    svg.setData(ForPalette(QApplication::palette()));
    QImageReader reader(&svg, "svg");
    // The drawing keeps its proportions, centred.
    QSize drawn = reader.size();
    if (!drawn.isValid()) return pixmap;
    drawn.scale(size, Qt::KeepAspectRatio);
    reader.setScaledSize(drawn);
    const QImage image = reader.read();
    if (image.isNull()) return pixmap;
    {
      QPainter painter(&pixmap);
      painter.drawImage(
          QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), image);
    }
    if (mode == QIcon::Normal) return pixmap;
    // The style's grey version of a light drawing on a dark palette looks as
    // bright as the drawing: a disabled picture fades into the background
    // instead, on any palette.
    if (mode == QIcon::Disabled) {
      QPixmap faded(size);
      faded.fill(Qt::transparent);
      QPainter painter(&faded);
      painter.setOpacity(kDisabledOpacity);
      painter.drawPixmap(0, 0, pixmap);
      return faded;
    }
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
  }

  QString key() const override { return QStringLiteral("TPaletteIconEngine"); }

 private:
  QByteArray ForPalette(const QPalette& palette) const {
    static const QRegularExpression ink(
        QStringLiteral(R"((<svg\b[^>]*\scolor=")(#[0-9a-fA-F]{6}))"));
    QString text = QString::fromUtf8(FSvg);
    const QRegularExpressionMatch match = ink.match(text);
    if (match.hasMatch()) {
      const QColor background = palette.color(QPalette::Window);
      if (ContrastRatio(QColor(match.captured(2)), background) < kMinInkContrast)
        text.replace(match.capturedStart(2), match.capturedLength(2),
                     palette.color(QPalette::WindowText).name());
    }
    return text.toUtf8();
  }

  QByteArray FSvg;
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QIcon ToolbarIcon(const QString& svgPath) {
  QFile file(svgPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QIcon(new TPaletteIconEngine(file.readAll()));
}
