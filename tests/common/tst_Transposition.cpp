// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Transposition.h"

#include <QRandomGenerator>
#include <QTest>

// The transposition step: the worked examples, and Decode taking back Code on
// texts of random bytes from a fixed seed, so that a failure repeats.
class TranspositionTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs each test slot with the slot of the same name plus _data, which fills the rows
    // and runs first, so the two names must change together.
    void steps_data();
    void steps();
    void decodeUndoesCode_data();
    void decodeUndoesCode();
};

namespace {

// "K L M N" -> "KLMN": the letters as the worked examples write them.
QByteArray letters(const char* spaced)
{
    return QByteArray(spaced).replace(' ', QByteArray());
}

// A given length and seed give the same bytes on each run. Any value from 0 to 255 can occur, as
// bounded(256) leaves out 256 itself.
QByteArray randomText(qsizetype length, quint32 seed)
{
    QRandomGenerator random(seed);
    // The bytes may start uninitialized because the loop below writes each of them before the text
    // is returned.
    QByteArray text(length, Qt::Uninitialized);
    for (char& ch : text)
        ch = char(random.bounded(256));
    return text;
}

}

void TranspositionTest::steps_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("isCode");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("K L M N code") << letters("K L M N") << true << letters("K M L N");
    QTest::newRow("K M L N decode") << letters("K M L N") << false << letters("K L M N");
    // Code pads to an even length, then takes the two halves in turn: KLM and NO. give K N, L O, M
    // and the dot.
    QTest::newRow("K L M N O code pads a dot") << letters("K L M N O") << true << letters("K N L O M .");
    QTest::newRow("K N L O M . decode keeps the dot") << letters("K N L O M .") << false << letters("K L M N O .");
    // Decode reads every second character from the first, then the rest: K M O, then L N. It adds
    // no dot to an odd length.
    QTest::newRow("K L M N O decode, odd length") << letters("K L M N O") << false << letters("K M O L N");
    QTest::newRow("empty code") << QByteArray() << true << QByteArray();
    QTest::newRow("empty decode") << QByteArray() << false << QByteArray();
    QTest::newRow("one character code") << QByteArray("K") << true << QByteArray("K.");
    QTest::newRow("one character decode") << QByteArray("K") << false << QByteArray("K");
    QTest::newRow("two characters code") << QByteArray("KL") << true << QByteArray("KL");
    QTest::newRow("K. decode") << QByteArray("K.") << false << QByteArray("K.");
    // The halves are a CR and LF b, so CR and LF swap places: a line break is not kept together.
    QTest::newRow("line break characters take part") << QByteArray("a\r\nb") << true << QByteArray("a\n\rb");
}

void TranspositionTest::steps()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, isCode);
    QFETCH(QByteArray, after);
    QCOMPARE(isCode ? Transposition::code(before) : Transposition::decode(before), after);
}

void TranspositionTest::decodeUndoesCode_data()
{
    QTest::addColumn<qsizetype>("length");
    for (qsizetype length : {0, 1, 2, 3, 64, 101, 1000, 65534, 65535})
        QTest::addRow("%lld characters", qlonglong(length)) << length;
}

void TranspositionTest::decodeUndoesCode()
{
    QFETCH(qsizetype, length);
    // The seed depends on the length, so each row has its own text: length 64 uses seed 75.
    const QByteArray text = randomText(length, quint32(length) + 11);
    const QByteArray coded = Transposition::code(text);
    QCOMPARE(coded.size(), length + length % 2);
    // Decode cannot tell a padding dot from a typed one, so a text of odd length comes back one
    // character longer.
    QCOMPARE(Transposition::decode(coded), length % 2 == 0 ? text : text + '.');
    // The opposite order holds for even lengths only, since Code would pad an odd text.
    if (length % 2 == 0)
        QCOMPARE(Transposition::code(Transposition::decode(text)), text);
}

QTEST_GUILESS_MAIN(TranspositionTest)
#include "tst_Transposition.moc"
