// The error box's text: the final-character rule on UTF-8 bytes, and the shortening of
// messages too long to lay out.

#include "shell/error_text.h"

#include <QTest>
#include <string>
#include <string_view>

#include "guarded_text.h"

using namespace std::string_literals;

// Each slot tests dentaku::WithFinalFullStop or dentaku::ErrorBoxText directly, with no window
// shown.
class ErrorTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a message's raw bytes with whether the rule must append a "." to it; the split
  // between the two groups falls between "." (0x2E) and "/" (0x2F).
  void AppliesFinalCharacterRule_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("fullStopAdded");
    // Bytes up to "." stay as they are.
    QTest::newRow("full stop") << QByteArray("Fehler.") << false;
    QTest::newRow("closing parenthesis") << QByteArray("(x)") << false;
    QTest::newRow("blank") << QByteArray("abc ") << false;
    QTest::newRow("exclamation mark") << QByteArray("abc!") << false;
    QTest::newRow("line feed") << QByteArray("abc\n") << false;
    // The length is given because the const char* constructor would stop at the NUL and drop it
    // from the message.
    QTest::newRow("embedded NUL last") << QByteArray("abc\0", 4) << false;
    // A one-byte message, so the final character is also the first.
    QTest::newRow("only a full stop") << QByteArray(".") << false;
    // The last byte is ".", so the two-byte character before it has no bearing on the result.
    QTest::newRow("full stop after a two-byte character") << QByteArray("é.") << false;
    // Anything above gets one.
    QTest::newRow("slash") << QByteArray("a/") << true;
    QTest::newRow("letter") << QByteArray("abc") << true;
    QTest::newRow("digit") << QByteArray("abc1") << true;
    // DEL (0x7F) is the highest single-byte character.
    QTest::newRow("DEL") << QByteArray("abc\x7f") << true;
    // Every multi-byte character compares greater by its lead byte.
    QTest::newRow("two-byte character") << QByteArray("é") << true;
    QTest::newRow("prolonged sound mark") << QByteArray("ー") << true;
    // The rule compares bytes, not meaning, so an ideographic full stop still gets a "." after it.
    QTest::newRow("ideographic full stop") << QByteArray("終わり。") << true;
    QTest::newRow("overflow message") << QByteArray("浮動小数点数のオーバーフロー") << true;
    QTest::newRow("four-byte character") << QByteArray("x😀") << true;
    // Only continuation bytes follow "a", with no lead byte among them, yet the message still gets
    // its full stop.
    QTest::newRow("stray continuation bytes") << QByteArray("a\x80\x80\x80\x80\x80") << true;
    // The lead byte of a three-byte sequence is present but its last byte is missing.
    QTest::newRow("truncated sequence") << QByteArray("a\xe3\x83") << true;
  }
  void AppliesFinalCharacterRule() {
    QFETCH(QByteArray, message);
    QFETCH(bool, fullStopAdded);
    // The size is passed explicitly so that an embedded NUL stays part of the string.
    const std::string in(message.constData(), static_cast<std::size_t>(message.size()));
    // The expected text is the input with "." appended, or the input unchanged.
    QCOMPARE(dentaku::WithFinalFullStop(in), fullStopAdded ? in + "." : in);
    // The scan back from the end never reads before the message.
    const dentaku::testing::GuardedText<char> guarded(in, dentaku::testing::Guard::Before);
    // The guarded copy must give the same result as the plain string.
    QCOMPARE(dentaku::WithFinalFullStop(guarded.View()), fullStopAdded ? in + "." : in);
  }

  // An empty message has no final character, so no "." is added and the box text stays empty.
  void EmptyMessageStaysEmpty() {
    QCOMPARE(dentaku::WithFinalFullStop(""), ""s);
    QCOMPARE(dentaku::ErrorBoxText(""), QString());
  }

  void KeepsMessagePastEmbeddedNul() {
    // The s suffix keeps all three bytes; the NUL survives into the QString, and "b" takes the
    // full stop.
    QCOMPARE(dentaku::ErrorBoxText("a\0b"s), QStringLiteral("a") + QChar(0) + "b.");
  }

  // The fillers are one UTF-16 unit, a surrogate pair, and a pair followed by a letter.
  void ShortensHugeMessageAroundEllipsis_data() {
    QTest::addColumn<QString>("filler");
    QTest::newRow("digits") << "7";
    QTest::newRow("astral characters") << "😀";
    QTest::newRow("astral characters, a pair at each cut") << "😀x";
  }
  void ShortensHugeMessageAroundEllipsis() {
    QFETCH(QString, filler);
    // The entry has 1 << 20 = 1,048,576 copies of the filler, so the message must be shortened for
    // the ellipsis check to hold.
    const QString entry = filler.repeated(1 << 20);
    const QString message = "'" + entry + "' は浮動小数点数ではありません";
    const QByteArray utf8 = message.toUtf8();
    const QString shown = dentaku::ErrorBoxText(std::string_view(utf8.constData(), utf8.size()));
    // Shortening must bring the text within the limit, keep the head and put "…" between the head
    // and the tail.
    QVERIFY(shown.size() <= dentaku::kMaxErrorBoxCharacters);
    QVERIFY(shown.contains(u'…'));
    QVERIFY(shown.startsWith("'" + filler));
    // The tail keeps the end of the message with the final-character rule applied.
    QVERIFY(shown.endsWith(filler + "' は浮動小数点数ではありません."));
    // No character was cut in half.
    QCOMPARE(QString::fromUtf8(shown.toUtf8()), shown);
    // A cut through a pair would become a replacement character on the UTF-8 round trip, which the
    // comparison above catches.
    QVERIFY(!shown.contains(QChar::ReplacementCharacter));
    // Each high surrogate must be followed by a low one, and each low surrogate preceded by a high
    // one.
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown.at(i).isHighSurrogate())
        QVERIFY(i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate());
      if (shown.at(i).isLowSurrogate()) QVERIFY(i > 0 && shown.at(i - 1).isHighSurrogate());
    }
  }

  void KeepsMessageAtTheLimitWhole() {
    // With kMaxErrorBoxCharacters - 1 letters, the appended "." brings the text to exactly the
    // limit, so nothing may be cut.
    const std::string message(static_cast<std::size_t>(dentaku::kMaxErrorBoxCharacters) - 1, 'x');
    QCOMPARE(dentaku::ErrorBoxText(message), QString::fromStdString(message + "."));
  }
};

// The tests create no widgets, so no QApplication is started.
QTEST_APPLESS_MAIN(ErrorTextTest)
#include "error_text_test.moc"
