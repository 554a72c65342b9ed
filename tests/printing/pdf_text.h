#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// What a PDF file holds, read back with poppler-utils.

inline QString PdfToolOutput(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages, -1 when the file cannot be read as a PDF.
inline int PdfPageCount(const QString& pdf) {
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                         .match(PdfToolOutput(QStringLiteral("pdfinfo"), {pdf}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of every page in its layout, pages separated by form feeds.
inline QString PdfText(const QString& pdf) {
  return PdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
}
