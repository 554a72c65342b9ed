#include "stored_color.h"

#include <QPalette>

namespace {

constexpr unsigned kSystemColor = 0x80000000u;

struct TSystemColor {
  unsigned Index;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The platform's system colour indexes that have a counterpart in a palette.
constexpr TSystemColor kSystemColors[] = {
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlight text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},      // info text
    {24, QPalette::Active, QPalette::ToolTipBase},      // info background
    {26, QPalette::Active, QPalette::Link},             // hot-tracked item
};

}  // namespace

QColor ColorFromStored(int value, const QPalette& palette, const QColor& fallback) {
  const auto v = static_cast<unsigned>(value);
  if (!(v & kSystemColor)) return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  for (const TSystemColor& system : kSystemColors)
    if ((v & ~kSystemColor) == system.Index) return palette.color(system.Group, system.Role);
  return fallback;
}

int StoredColor(const QColor& shown, int read, const QPalette& palette, const QColor& fallback) {
  if (ColorFromStored(read, palette, fallback) == shown) return read;
  return shown.red() | (shown.green() << 8) | (shown.blue() << 16);
}
