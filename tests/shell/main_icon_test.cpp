// The window icon: one 32 by 32 picture in at most 16 colours, transparent around the
// calculator's cut corners.

#include "shell/main_icon.h"

#include <QImage>
#include <QSet>
#include <QTest>

class MainIconTest : public QObject {
  Q_OBJECT

 private slots:
  void IsSmallCalculatorPicture() {
    const QIcon icon = dentaku::MainIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() <= 16);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
      QCOMPARE(qAlpha(image.pixel(corner)), 0);
  }
};

QTEST_MAIN(MainIconTest)
#include "main_icon_test.moc"
