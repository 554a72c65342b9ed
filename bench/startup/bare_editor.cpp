// The floor of the editor's start-up: a bare QPlainTextEdit window, in the
// editor's first-start font and size, showing FILE read with QFile::readAll and
// QString::fromUtf8.
//
//   bare_editor [FILE]
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QPlainTextEdit edit;
  edit.setFont(QFont(QStringLiteral("Arial"), 10));
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.setWindowTitle(QStringLiteral("Bare - Untitled"));
  if (argc > 1) {
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    edit.setPlainText(QString::fromUtf8(file.readAll()));
  }
  // Two thirds of a 1280x1024 screen, as the editor's first start.
  edit.resize(852, 682);
  edit.show();
  return app.exec();
}
