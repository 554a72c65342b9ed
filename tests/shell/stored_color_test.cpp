/*
 * Converts between colours kept as integers and the colours shown on screen, in both directions. A
 * stored value is either an RGB colour or, with its high bit set, an index into the system
 * colours, which is looked up in the palette. Storing has to keep the original number as long as
 * it still stands for the colour shown, so that a system colour is not frozen into a fixed one.
 */
#include "stored_color.h"

#include <gtest/gtest.h>

#include <QPalette>

namespace {

// A palette whose roles all differ, so that each index shows which it took.
QPalette DistinctPalette() {
  QPalette palette;
  // The step is added before use, so the red parts run from 30 for Window to 170 for ButtonText.
  // None equals the fallback's red of 1, so a wrong role or an unexpected fallback shows up.
  int shade = 10;
  for (const auto role :
       {QPalette::Window, QPalette::Base, QPalette::WindowText, QPalette::Text, QPalette::Highlight,
        QPalette::HighlightedText, QPalette::Button, QPalette::ButtonText})
    palette.setColor(QPalette::Active, role, QColor(shade += 20, 1, 2));
  return palette;
}

const QColor kFallback(1, 2, 3);

TEST(StoredColor, TheHighBitNamesASystemColourOfThePaletteAndAnUnknownOneTheFallback) {
  const QPalette palette = DistinctPalette();
  const struct {
    const char* Name;
    unsigned Value;
    QColor Expected;
  } cases[] = {
      {"rgb", 0x00336699u, QColor(0x99, 0x66, 0x33)},
      {"rgb-with-a-high-byte", 0x01FFFFFFu, QColor(0xFF, 0xFF, 0xFF)},
      {"window", 0x80000005u, palette.color(QPalette::Base)},
      {"window-text", 0x80000008u, palette.color(QPalette::Text)},
      {"button-face", 0x8000000Fu, palette.color(QPalette::Button)},
      {"button-text", 0x80000012u, palette.color(QPalette::ButtonText)},
      {"highlight", 0x8000000Du, palette.color(QPalette::Highlight)},
      {"highlight-text", 0x8000000Eu, palette.color(QPalette::HighlightedText)},
      {"menu", 0x80000004u, palette.color(QPalette::Window)},
      {"desktop", 0x80000001u, kFallback},
      {"past-the-indexes", 0x80000063u, kFallback},
      {"index-above-the-low-byte", 0x80000105u, kFallback},
      {"all-bits", 0xFFFFFFFFu, kFallback},
  };
  // Red is in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. Without the high
  // bit, the 01 on top of 0x01FFFFFF is ignored. With it, all the remaining bits form the index:
  // 0x80000105 ends in 05 like the window row but must not be taken for it.
  for (const auto& c : cases)
    EXPECT_EQ(ColorFromStored(static_cast<int>(c.Value), palette, kFallback), c.Expected) << c.Name;
}

TEST(StoredColor, WhatWasReadIsStoredBackWhileItNamesTheShownColour) {
  const QPalette palette = DistinctPalette();
  const int window = static_cast<int>(0x80000005u);
  EXPECT_EQ(StoredColor(palette.color(QPalette::Base), window, palette, kFallback), window);
  // The colour no longer matches what the index stands for, so the plain RGB number is stored,
  // with red again in the low byte.
  EXPECT_EQ(StoredColor(QColor(0x99, 0x66, 0x33), window, palette, kFallback), 0x336699);
  const int unknown = static_cast<int>(0x80000063u);
  EXPECT_EQ(StoredColor(kFallback, unknown, palette, kFallback), unknown);
  // White is what 0x01FFFFFF already shows, so the number is kept with its high byte; red differs,
  // and is stored without it.
  EXPECT_EQ(StoredColor(Qt::white, 0x01FFFFFF, palette, kFallback), 0x01FFFFFF);
  EXPECT_EQ(StoredColor(Qt::red, 0x01FFFFFF, palette, kFallback), 0x0000FF);
}

}  // namespace
