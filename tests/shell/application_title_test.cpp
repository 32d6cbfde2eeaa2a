// The application title rule over executable names and paths.

#include "shell/application_title.h"

#include <QTest>

namespace {

struct TitleCase {
  const char* row;
  const char* path;
  const char* title;
};

// Grouped by what the rule does: case, extensions, separators.
constexpr TitleCase kTitleCases[] = {
    {"upper case", "SAMPLE.EXE", "Sample"},
    {"lower case", "sample.exe", "sample"},
    {"mixed case", "dEnTaKu", "dentaku"},
    {"non-ASCII lowered", "ÄÖÜ.exe", "Äöü"},
    {"first character astral", "𝐀BC", "𝐀bc"},
    {"two extensions", "MyTool.Beta.exe", "Mytool"},
    {"no extension", "Dentaku", "Dentaku"},
    {"leading dot", ".hidden", ""},
    {"unix path", "/usr/local/bin/Dentaku", "Dentaku"},
    {"windows path", "C:\\Program Files\\Tools\\CALC.EXE", "Calc"},
    {"mixed separators", "C:/a.b\\c/SAMPLE.EXE", "Sample"},
    {"dot in a folder only", "/opt/v1.2/DENTAKU", "Dentaku"},
    {"trailing separator", "/usr/bin/", ""},
    {"empty", "", ""},
};

}  // namespace

class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void DerivesTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    for (const TitleCase& c : kTitleCases)
      QTest::newRow(c.row) << QString::fromUtf8(c.path) << QString::fromUtf8(c.title);
  }
  void DerivesTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(dentaku::ApplicationTitle(path), title);
  }
};

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
