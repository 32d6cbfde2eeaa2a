// The visible stretch of the entry's line as it is drawn and measured: what a line shows
// for characters a layout would break at, a line that fits, an input method's
// composition, a view kept filled when its width or font changes, and stretch ends that
// never split a surrogate pair.

#include "visible_line.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kHeight = 24;

QFont LineFont(int pixels = 13) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// A line laid out at the given width with the caret at `caret`.
struct Line {
  dentaku::VisibleLine line;

  Line(const QString& text, int width, qsizetype caret, const QFont& font = LineFont()) {
    line.SetFont(font);
    line.SetWidth(width);
    line.ScrollToCaret(text, caret);
  }
};

// The line as the field paints it, black on white, with neither caret nor selection.
QImage Drawn(dentaku::VisibleLine& line, const QString& text, int width) {
  QImage image(width, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  line.Draw(painter, text, QPointF(0, 2), QPalette(), {0, 0, std::nullopt, 1});
  return image;
}

// Whether any pixel in the columns [from, to) is darker than mid grey.
bool InkIn(const QImage& image, int from, int to) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = from; x < to; ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

}  // namespace

class VisibleLineTest : public QObject {
  Q_OBJECT

 private slots:
  // A layout would end its line at these; the field shows a blank and goes on.
  void lineBreaksShowAsBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("line separator") << u"1\u20282"_s;
    QTest::newRow("paragraph separator") << u"1\u20292"_s;
    QTest::newRow("line feed") << u"1\n2"_s;
    QTest::newRow("carriage return") << u"1\r2"_s;
  }
  void lineBreaksShowAsBlanks() {
    QFETCH(QString, text);
    constexpr int kWidth = 120;
    Line shown(text, kWidth, text.size());
    Line blank(u"1 2"_s, kWidth, 3);
    QCOMPARE(Drawn(shown.line, text, kWidth), Drawn(blank.line, u"1 2"_s, kWidth));
  }

  // A line that fits stands at the left and is laid out whole: every position has its x.
  void lineThatFitsIsLaidOutWhole() {
    const QString digits(30, u'7');
    const int width = QFontMetrics(LineFont()).horizontalAdvance(digits) + 40;
    Line shown(digits, width, digits.size());
    QCOMPARE(shown.line.XOf(digits, 0), std::optional<qreal>(0));
    for (qsizetype position = 1; position <= digits.size(); ++position) {
      const std::optional<qreal> x = shown.line.XOf(digits, position);
      QVERIFY2(x && *x > 0 && *x < width, qPrintable(QString::number(position)));
    }
  }

  // A composition is drawn at the caret as if it were text there.
  void compositionIsDrawnAtTheCaret() {
    constexpr int kWidth = 120;
    const QString text = u"12"_s;
    Line composing(text, kWidth, 2);
    composing.line.SetPreedit(2, {u"か"_s, {}, 1, false});
    composing.line.ScrollToCaret(text, 2);
    Line typed(u"12か"_s, kWidth, 3);
    QCOMPARE(Drawn(composing.line, text, kWidth), Drawn(typed.line, u"12か"_s, kWidth));
  }

  // A long line scrolled away from its start, then a wider view or a larger font: the
  // view stays filled with the line to its right edge.
  void viewStaysFilledAfterANewWidthOrFont() {
    const QString digits(2000, u'7');
    const int digit = QFontMetrics(LineFont()).horizontalAdvance(u'7');
    const qsizetype caret = 1000;
    for (const bool newFont : {false, true}) {
      Line shown(digits, 20 * digit, digits.size());
      shown.line.ScrollToCaret(digits, caret);  // far from either end
      const int width = 300 * digit;
      if (newFont) shown.line.SetFont(LineFont(20));
      shown.line.SetWidth(width);
      shown.line.ScrollToCaret(digits, caret);
      const QImage image = Drawn(shown.line, digits, width);
      QVERIFY2(InkIn(image, width - 3 * digit, width), newFont ? "new font" : "new width");
    }
  }

  // Where the view holds more code units than a stretch may take (here blanks of no
  // width), the stretch ends at a grapheme's edge, never inside a pair: no half of one
  // is drawn, and a click past the end lands outside the pair.
  void stretchEndsOutsideAPair() {
    const QString text =
        "1" + QString(16382, QChar(0x200B)) + QString::fromUtf16(u"\U0001F600").repeated(2);
    constexpr int kWidth = 200;
    Line shown(text, kWidth, 0);
    Line one(u"1"_s, kWidth, 1);
    QCOMPARE(Drawn(shown.line, text, kWidth), Drawn(one.line, u"1"_s, kWidth));
    const qsizetype clicked = shown.line.PositionAt(text, kWidth - 1);
    QVERIFY(!text[clicked].isLowSurrogate());
  }
};

QTEST_MAIN(VisibleLineTest)
#include "visible_line_test.moc"
