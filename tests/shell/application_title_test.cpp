// The application title rule over executable names and paths.

#include "shell/application_title.h"

#include <QTest>
#include <iterator>
#include <string_view>

#include "guarded_text.h"

namespace {

// Each row gives the test name, an executable path and the title expected from it, all as UTF-8;
// DerivesTitle_data converts both strings with QString::fromUtf8.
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

// Names that only UTF-16 carries, as Windows' file names may: an unpaired surrogate is
// a character of its own.
struct Utf16TitleCase {
  // Views rather than C strings: the path and title are passed on with their exact lengths, so the
  // test never looks for a terminating zero.
  const char* row;
  std::u16string_view path;
  std::u16string_view title;
};

// Every path here holds an unpaired surrogate, which a UTF-8 literal cannot express; the expected
// titles show the surrogate kept as it was, while the ASCII letters after it are lowered.
constexpr Utf16TitleCase kUtf16TitleCases[] = {
    {"lone high surrogate", u"\xD800", u"\xD800"},
    {"lone high surrogate before the extension", u"\xD800.EXE", u"\xD800"},
    {"lone low surrogate first", u"\xDC00XY", u"\xDC00xy"},
    {"lone high surrogate before a letter", u"\xD800XY", u"\xD800xy"},
};

}  // namespace

class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  // Each entry of kTitleCases becomes one data row, named by its row field.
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

  // Loops over the table inside one slot, so that a failure reports the QCOMPARE line, not a row
  // name.
  void DerivesTitleFromUnpairedSurrogates() {
    for (const Utf16TitleCase& c : kUtf16TitleCases) {
      // Built with an explicit length, so the result never depends on a terminating zero.
      const QString title = QString::fromUtf16(c.title.data(), std::ssize(c.title));
      QCOMPARE(dentaku::ApplicationTitle(QStringView(c.path)), title);
      // Nothing past the path is read.
      const dentaku::testing::GuardedText<char16_t> guarded(c.path, dentaku::testing::Guard::After);
      // The same path, read from the guarded copy, must give the same title.
      QCOMPARE(dentaku::ApplicationTitle(QStringView(guarded.View())), title);
    }
  }
};

// Runs without a QApplication object, so ApplicationTitle is tested without one.
QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
