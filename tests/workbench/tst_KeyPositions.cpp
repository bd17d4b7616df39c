// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "KeyAnalysis.h"
#include "KeyPositions.h"
#include "Workbench.h"

#include <QTest>

// A key position's alternatives, choice and lock on the workbench model, and
// the locks as the searches take them.
class KeyPositionsTest : public QObject {
    Q_OBJECT

private slots:
    void slotShowsItsKeyPosition_data();
    void slotShowsItsKeyPosition();
    void alternativesAreRankedAndReadInContext();
    void lockedPositionIsNotChosenOver();
    void placesKeepTheLocks();
};

namespace {

// Twelve digits; its size also serves as the period, so that workbench and cipher repeat alike.
const QByteArray kKey = "314159265358";

// A period of 0 leaves the workbench with no key period. Otherwise the tick must follow
// choosePeriod, because the choice takes effect only when the timer runs.
Workbench workbenchOf(const QByteArray& message, int period)
{
    Workbench workbench;
    workbench.load({message, Workbench::selectionPrompt(), 0});
    if (period > 0) {
        workbench.choosePeriod(period);
        workbench.tick();
    }
    return workbench;
}

QByteArray cipherOf(const QByteArray& plain)
{
    return DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text;
}

}

void KeyPositionsTest::slotShowsItsKeyPosition_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("position");
    // Slots and positions both count from 1, so slot 13 under period 12 gives (13 - 1) % 12 + 1 =
    // 1, while slot 24 gives 12 and not 0.
    QTest::newRow("first repeat") << 12 << 13 << 1;
    QTest::newRow("last of a round") << 12 << 24 << 12;
    QTest::newRow("beyond the longest key") << 57 << 58 << 1;
    // With no period to wrap by, slot 60 is still expected to map to a position other than its own
    // number.
    QTest::newRow("no key period") << 0 << 60 << 57;
}

void KeyPositionsTest::slotShowsItsKeyPosition()
{
    QFETCH(int, period);
    QFETCH(int, slot);
    QFETCH(int, position);
    QCOMPARE(KeyPositions::ofSlot(workbenchOf(englishPassage().left(80), period), slot), position);
}

void KeyPositionsTest::alternativesAreRankedAndReadInContext()
{
    // Sixty characters under twelve digits leave five for each key position to be ranked by.
    Workbench workbench = workbenchOf(cipherOf(englishPassage().left(60)), int(kKey.size()));
    const QList<KeyPositions::Alternative> ranked = KeyPositions::alternatives(workbench, 1);
    QCOMPARE(ranked.size(), 10);
    double sum = 0;
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        sum += ranked[i].probability;
        // Equal probabilities may stand in either order.
        if (i > 0)
            QVERIFY(ranked[i - 1].probability >= ranked[i].probability);
    }
    QVERIFY(qAbs(sum - 1) < 1e-6);
    // Under the right shift the position's first character is the plain text's.
    const int right = DigitKey::shiftValue(kKey[0]);
    // The right shift is looked up by value, so the test doesn't depend on its rank.
    const auto it = std::find_if(ranked.begin(), ranked.end(), [right](const auto& a) { return a.shift == right; });
    QVERIFY(it != ranked.end());
    // The brackets mark the position's own character; nothing precedes position 1, so the context
    // opens with them.
    QVERIFY2(it->context.startsWith(QStringLiteral("[%1]").arg(QChar(englishPassage()[0]))), qPrintable(it->context));

    // Once locked, the position is certain; beyond the message it has none.
    workbench.lock(1, 4);
    QCOMPARE(KeyPositions::alternatives(workbench, 1).first().shift, 4);
    QCOMPARE(KeyPositions::alternatives(workbench, 1).first().probability, 1.0);
    // Five characters reach positions 1 to 5, so position 6 is the first with nothing to rank.
    QVERIFY(KeyPositions::alternatives(workbenchOf("short", 12), 6).isEmpty());
}

void KeyPositionsTest::lockedPositionIsNotChosenOver()
{
    Workbench workbench = workbenchOf(englishPassage().left(40), int(kKey.size()));
    // An empty string means success and a text means refusal. The untouched counter of 0 stands
    // for shift 0, which can be locked.
    QCOMPARE(KeyPositions::lock(workbench, 2), QString());
    QVERIFY(!KeyPositions::choose(workbench, 2, 5).isEmpty());
    QCOMPARE(workbench.counter(2), 0);
    workbench.unlock(2);
    QCOMPARE(KeyPositions::choose(workbench, 2, 5), QString());
    // A chosen shift appears as its negative on the counter, and the neighbouring position stays
    // where it was.
    QCOMPARE(workbench.counter(2), -5);
    QCOMPARE(workbench.counter(1), 0);
}

// A lock against the known text's true place drops that place; every place
// left keeps the locked shift. A lock that agrees keeps it.
void KeyPositionsTest::placesKeepTheLocks()
{
    const QByteArray plain = englishPassage().left(120);
    Workbench workbench = workbenchOf(cipherOf(plain), int(kKey.size()));
    // The crib opens the message, so its true place is 0 and its first character falls on key
    // position 1, the one locked below.
    const QByteArray crib = plain.left(10);
    const int right = DigitKey::shiftValue(kKey[0]);
    workbench.lock(1, right);
    QCOMPARE(KeyAnalysis::placeCrib(workbench, crib).first().position, 0);

    // The remainder keeps the wrong shift within 0 to 9: a right shift of 9 would give 0.
    const int wrong = (right + 1) % 10;
    workbench.lock(1, wrong);
    for (const CribPlace& place : KeyAnalysis::placeCrib(workbench, crib)) {
        QVERIFY(place.position != 0);
        // The first shift is compared whatever the place, so it belongs to key position 1 even
        // where the crib doesn't start there.
        QCOMPARE(place.shifts.first(), wrong);
    }
}

QTEST_MAIN(KeyPositionsTest)
#include "tst_KeyPositions.moc"
