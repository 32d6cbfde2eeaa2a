// The window icon: the 32 by 32 picture compiled in, in at most 16 colours and
// transparent around the calculator's cut corners, also where an icon theme holds the
// installed copies; and those copies, every size a drawn picture or one scaled whole.

#include "shell/main_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class MainIconTest : public QObject {
  Q_OBJECT

 private slots:
  void FallsBackToCompiledInPicture() {
    const QTemporaryDir noThemes;
    QIcon::setThemeSearchPaths({noThemes.path()});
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

  // No theme is searched on the way to the first paint: the installed copies at every
  // size do not take the compiled-in picture's place.
  void SearchesNoTheme() {
    UseHicolorTheme();
    QVERIFY(!QIcon::fromTheme(QStringLiteral("dentaku")).isNull());  // the theme holds it
    QCOMPARE(dentaku::MainIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  }

  // Pixel art stays crisp only when every size is a drawn picture or one scaled by a
  // whole factor, pixel for pixel.
  void ScalesDrawnPicturesByWholeFactors_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("drawnAt");
    for (const auto& [size, drawnAt] : kHicolorSizes)
      if (size != drawnAt) QTest::addRow("%dx%d", size, size) << size << drawnAt;
  }
  void ScalesDrawnPicturesByWholeFactors() {
    QFETCH(int, size);
    QFETCH(int, drawnAt);
    UseHicolorTheme();
    const QIcon icon = QIcon::fromTheme(QStringLiteral("dentaku"));
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    const QImage drawn = icon.pixmap(drawnAt, drawnAt).toImage();
    QCOMPARE(image, drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32));
  }

  void initTestCase() { QVERIFY(WriteHicolorTheme(themes_.path())); }

 private:
  void UseHicolorTheme() {
    QIcon::setThemeSearchPaths({themes_.path()});
    // The offscreen platform names no theme; the desktops' themes all inherit hicolor.
    QIcon::setThemeName(QStringLiteral("hicolor"));
  }

  struct HicolorSize {
    int size;
    int drawnAt;
  };
  // The sizes panels, docks and task switchers ask for; the pictures are drawn at 16, 24
  // and 32.
  static constexpr HicolorSize kHicolorSizes[] = {{16, 16}, {24, 24},  {32, 32}, {48, 24},
                                                  {64, 32}, {128, 32}, {256, 32}};

  // A hicolor theme of the icons as drawn into the source tree: copies, since a link on
  // Windows is a shortcut file, and an index of the fixed sizes such as a desktop's
  // hicolor theme has.
  static bool WriteHicolorTheme(const QString& root) {
    const QDir theme(root + QStringLiteral("/hicolor"));
    QString index = QStringLiteral("[Icon Theme]\nName=Hicolor\nDirectories=");
    QString sections;
    for (const auto& entry : kHicolorSizes) {
      const QString folder = QStringLiteral("%1x%1").arg(entry.size);
      const QString icon = folder + QStringLiteral("/apps/dentaku.png");
      if (!theme.mkpath(folder + QStringLiteral("/apps")) ||
          !QFile::copy(QStringLiteral(DENTAKU_ICON_DIR "/hicolor/") + icon, theme.filePath(icon)))
        return false;
      index += folder + QStringLiteral("/apps,");
      sections += QStringLiteral("\n[%1/apps]\nSize=%2\nType=Fixed\n").arg(folder).arg(entry.size);
    }
    QFile file(theme.filePath(QStringLiteral("index.theme")));
    return file.open(QIODevice::WriteOnly) && file.write((index + sections).toUtf8()) > 0;
  }

  QTemporaryDir themes_;
};

QTEST_MAIN(MainIconTest)
#include "main_icon_test.moc"
