// Qt's own texts follow the system locale once its translations are installed; run with
// a Japanese locale in the environment.

#include "shell/qt_translations.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void StandardButtonsFollowTheLocale() {
    QCOMPARE(QLocale::system().language(), QLocale::Japanese);
    QDialogButtonBox before(QDialogButtonBox::Cancel);
    QCOMPARE(before.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QVERIFY(dentaku::InstallQtTranslations(*QCoreApplication::instance()));
    QDialogButtonBox after(QDialogButtonBox::Cancel);
    QCOMPARE(after.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
             QStringLiteral("キャンセル"));
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
