// The window as built from its form description at 96 dpi: geometry, fonts, colours,
// the client area's scrolling, the entry's length; and the captions' weight at other
// densities.

#include <QFontInfo>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "bar_thickness.h"
#include "form_fixture.h"
#include "window/form_description.h"
#include "window/form_fonts.h"

using dentaku::testing::BarThickness;

namespace {

// Looks the caption up in the form description itself, so the built button is checked against the
// same table the form is built from; an unknown name gives an empty string, which makes the
// comparison fail.
QString CaptionOf(const QString& name) {
  for (const dentaku::ControlDescription& control : dentaku::kForm1Controls)
    if (QString::fromUtf8(control.name) == name) return QString::fromUtf8(control.caption);
  return {};
}

// "=" in the font, black on white, in a picture twice the caption's size at 96 dpi.
QImage EqualsSign(const QFont& font) {
  QImage image(162, 82, QImage::Format_ARGB32);
  // The white fill leaves the glyph's strokes as the only dark pixels in the picture.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("="));
  return image;
}

}  // namespace

class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Checked on the constructed form without showing it, so the values are those set at
  // construction.
  void windowProperties() {
    FormFixture f;
    QCOMPARE(f.form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(f.form.pos(), QPoint(192, 114));
    // The offscreen platform reports no frame: the client area of a usual frame.
    QCOMPARE(f.form.size(), QSize(224, 240));
    QCOMPARE(f.form.font().pixelSize(), 12);
    QVERIFY(!f.form.font().bold());
    // The form's face, or where it is not installed its stand-in, asked for by its own
    // name: the font system matches it as it is, with no search for another.
    const QString asked = f.form.font().family();
    QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "IPAPGothic"}).contains(asked), qPrintable(asked));
    // QFontInfo reports the family actually matched; it equals the asked family only when no other
    // face was substituted.
    QCOMPARE(QFontInfo(f.form.font()).family(), asked);
  }

  // Each row gives a control's rectangle in client coordinates, its font's pixel size and weight:
  // the entry has the form's 12 px regular face, and the buttons 21 px bold. Buttons in the left
  // column are 81 wide, those in the right column 83.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Edit1") << "Edit1" << QRect(24, 24, 177, 20) << 12 << false;
    QTest::newRow("Button1") << "Button1" << QRect(24, 64, 81, 41) << 21 << true;
    QTest::newRow("Button2") << "Button2" << QRect(120, 64, 83, 41) << 21 << true;
    QTest::newRow("Button3") << "Button3" << QRect(24, 120, 81, 41) << 21 << true;
    QTest::newRow("Button4") << "Button4" << QRect(120, 120, 83, 41) << 21 << true;
    QTest::newRow("Button5") << "Button5" << QRect(24, 176, 81, 41) << 21 << true;
    QTest::newRow("Button6") << "Button6" << QRect(120, 176, 83, 41) << 21 << true;
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    FormFixture f;
    f.form.show();
    QWidget* control = f.Find(name);
    QVERIFY(control);
    // Client-area coordinates, which the canvas shares while nothing is scrolled.
    QCOMPARE(QRect(control->mapTo(&f.form, QPoint(0, 0)), control->size()), geometry);
    // Every control uses the form's family; only the size and weight differ.
    QCOMPARE(control->font().family(), f.form.font().family());
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QCOMPARE(control->font().bold(), bold);
    // StrongFocus lets both Tab and a click give the control the focus.
    QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), CaptionOf(name));
    } else {
      QVERIFY(f.form.Edit1->text().isEmpty());  // blank until the first activation
    }
  }

  // The three points lie outside every control: in the top-left margin, in the gap between the
  // columns (x 110 lies between 105 and 120) and right of and below the last button (beyond 203,
  // 217).
  void backgroundIsButtonFace() {
    FormFixture f;
    f.form.show();
    const QImage image = f.form.grab().toImage();
    const QColor face = f.form.palette().color(QPalette::Button);
    for (QPoint at : {QPoint(5, 5), QPoint(110, 100), QPoint(215, 230)})
      QCOMPARE(image.pixelColor(at * image.devicePixelRatio()), face);
  }

  // At a higher density (Xft.dpi, QT_SCALE_FACTOR) the painter scales the captions up;
  // their strokes must stay the bold face's at the scaled size: the bars of "=" within a
  // quarter of what bold adds to the regular face there.
  void captionsStayBoldAtEveryDensity_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
  }
  void captionsStayBoldAtEveryDensity() {
    QFETCH(qreal, ratio);
    FormFixture f;
    f.form.show();
    QPushButton* equals = f.ButtonCaptioned(QStringLiteral("="));
    QVERIFY(equals);
    QFont scaled = equals->font();
    // The caption's size at this density, rounded: 21 × 1.5 = 31.5 gives 32 and 21 × 2 = 42.
    scaled.setPixelSize(qRound(scaled.pixelSize() * ratio));
    const double bold = BarThickness(EqualsSign(scaled));
    scaled.setBold(false);
    // What bold adds over the regular face at this size; it must exceed half a pixel, or a quarter
    // of it would be too fine a tolerance to tell the two faces apart.
    const double boldAdds = bold - BarThickness(EqualsSign(scaled));
    QVERIFY2(boldAdds > 0.5, qPrintable(QStringLiteral("bold adds %1 px").arg(boldAdds)));
    // The image is sized in device pixels, and its ratio makes render() paint the button at its
    // logical size scaled up, as a denser screen would.
    QImage image(equals->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    equals->render(&image);
    const double bars = BarThickness(image);
    // With bold adding 2 px, for example, the rendered bars may differ from the bold face's by at
    // most 0.5 px.
    QVERIFY2(
        qAbs(bars - bold) <= boldAdds / 4,
        qPrintable(
            QStringLiteral("bars of %1 px where the bold face's are %2 px").arg(bars).arg(bold)));
  }

  void scaling_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("expected");
    // Each expected value is value × textHeight / 12, rounded half away from zero, with 12 the
    // height that leaves values unchanged: 81 × 15 / 12 = 101.25 gives 101.
    QTest::newRow("designed height keeps values") << 83 << 12 << 83;
    QTest::newRow("rounds down") << 81 << 15 << 101;         // 101.25
    QTest::newRow("rounds up") << 83 << 15 << 104;           // 103.75
    QTest::newRow("half away from zero") << 21 << 18 << 32;  // 31.5
    QTest::newRow("smaller face") << 24 << 11 << 22;
  }
  void scaling() {
    QFETCH(int, value);
    QFETCH(int, textHeight);
    QFETCH(int, expected);
    QCOMPARE(dentaku::Scaled(value, textHeight), expected);
  }

  void textHeightOfWindowFontIsDesigned() {
    dentaku::InstallFormFontSubstitutes();
    QCOMPARE(dentaku::TextHeight(dentaku::WindowFont()), dentaku::kDesignedTextHeight);
    // The buttons' 21 px at a 15 px text height: 21 × 15 / 12 = 26.25, rounded to 26.
    QCOMPARE(dentaku::ButtonFont(15).pixelSize(), 26);  // 26.25
  }

  void scrollBarsOnlyWhenSmallerThanControls_data() {
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("as opened") << QSize(224, 240) << false << false;
    // 203 × 217 is the right edge (120 + 83) and bottom (176 + 41) of the last button, so the
    // controls just fit and no bar is needed.
    QTest::newRow("exactly the extent") << QSize(203, 217) << false << false;
    QTest::newRow("narrower") << QSize(150, 260) << true << false;
    QTest::newRow("lower") << QSize(260, 150) << false << true;
    QTest::newRow("both") << QSize(120, 120) << true << true;
    QTest::newRow("maximised") << QSize(1000, 700) << false << false;
  }
  void scrollBarsOnlyWhenSmallerThanControls() {
    QFETCH(QSize, clientSize);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    FormFixture f;
    f.form.show();
    f.form.resize(clientSize);
    auto* client = f.Find<QScrollArea>("ClientArea");
    QVERIFY(client);
    // Asked again until it holds or times out, since the scroll area settles its bars through
    // events after the resize.
    QTRY_COMPARE(client->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(client->verticalScrollBar()->isVisible(), vertical);
    // Controls neither move nor shrink; the canvas stays at the top-left corner.
    QWidget* canvas = f.Find("Canvas");
    QVERIFY(canvas);
    QCOMPARE(canvas->pos(), QPoint(0, 0));
    // The last button keeps the geometry from controls_data at every client size.
    QCOMPARE(f.form.Button6->geometry(), QRect(120, 176, 83, 41));
  }

  void keysNeverScrollTheView_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Down in entry") << "Edit1" << int(Qt::Key_Down);
    QTest::newRow("PageDown in entry") << "Edit1" << int(Qt::Key_PageDown);
    QTest::newRow("PageDown on button") << "Button1" << int(Qt::Key_PageDown);
  }
  void keysNeverScrollTheView() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    FormFixture f;
    QVERIFY(f.ShowActive());
    // Smaller than the controls' 203 × 217 extent, so there is something to scroll.
    f.form.resize(100, 100);
    auto* client = f.Find<QScrollArea>("ClientArea");
    QVERIFY(client);
    QTRY_VERIFY(client->verticalScrollBar()->isVisible());
    QWidget* focused = f.Find(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focused, Qt::Key(key));
    // Both bars still at 0: the key moved nothing in the view.
    QCOMPARE(client->verticalScrollBar()->value(), 0);
    QCOMPARE(client->horizontalScrollBar()->value(), 0);
  }

  void entryHasNoLengthLimit() {
    FormFixture f;
    QVERIFY(f.ShowActive());
    // 70000 characters is past QLineEdit's default maximum length of 32767, so the text stays
    // whole only if no such limit applies.
    const QString longText(70000, QLatin1Char('9'));
    f.form.Edit1->setText(longText);
    QTest::keyClick(f.form.Edit1, Qt::Key_End);
    // Typed after End, to show the entry still accepts characters beyond that length.
    QTest::keyClicks(f.form.Edit1, "12");
    QCOMPARE(f.form.Edit1->text(), longText + "12");
  }
};

QTEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
