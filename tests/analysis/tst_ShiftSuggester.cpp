#include "DigitKey.h"
#include "EnglishPassage.h"
#include "ShiftSuggester.h"

#include <QTest>

class ShiftSuggesterTest : public QObject {
    Q_OBJECT

private slots:
    void recoversKey_data();
    void recoversKey();
    void edges();
};

void ShiftSuggesterTest::recoversKey_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    QTest::newRow("one digit") << QByteArray("7") << 64;
    QTest::newRow("two digits") << QByteArray("09") << 200;
    QTest::newRow("puzzle key, whole passage") << QByteArray("3129842765112398") << 0;
    QTest::newRow("puzzle key, 4 characters per position") << QByteArray("3129842765112398") << 64;
    QTest::newRow("period 57, 8 characters per position")
        << QByteArray("905172638491027364518293746501928374650192837465019283745") << 456;
    QTest::newRow("period 23 with zeros, 4 characters per position") << QByteArray("00912345678900987654321") << 92;
}

void ShiftSuggesterTest::recoversKey()
{
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    const QByteArray plain = length > 0 ? englishPassage().left(length) : englishPassage();
    const QList<int> shifts = DigitKey::shiftValues(key);
    const QByteArray cipher = DigitKey::encipher(plain, shifts).text;
    QCOMPARE(cipher.size(), plain.size());
    const QList<int> suggested = ShiftSuggester().suggest(cipher, int(shifts.size()));
    QCOMPARE(suggested, shifts);
    QCOMPARE(DigitKey::decipher(cipher, suggested).text, plain);
}

void ShiftSuggesterTest::edges()
{
    const ShiftSuggester suggester;
    QCOMPARE(suggester.suggest(QByteArray(), 3), QList<int>({0, 0, 0}));
    QVERIFY(suggester.suggest("abc", 0).isEmpty());
    // Codes below the shift cannot come from a deciphering: "\x02" was raised by at most 2.
    const QList<int> low = suggester.suggest(QByteArray("\x02\x01", 2), 2);
    QVERIFY(low[0] <= 2);
    QVERIFY(low[1] <= 1);
}

QTEST_GUILESS_MAIN(ShiftSuggesterTest)
#include "tst_ShiftSuggester.moc"
