// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"
#include "SavedPuzzle.h"
#include "TempFolder.h"
#include "Workbench.h"

#include <QTest>

// A puzzle saved by the puzzle maker is broken in the workbench at
// "128 Bit Encryption" the way a user does it: lower each of the 16 key
// positions until its slot reads as the plain text, then Apply.
class PuzzleToWorkbenchTest : public QObject {
    Q_OBJECT

private slots:
    void puzzleIsBrokenAt128Bits_data();
    void puzzleIsBrokenAt128Bits();
};

void PuzzleToWorkbenchTest::puzzleIsBrokenAt128Bits_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("4 4 5 1 3 digits") << QList<int>{1234, 5278, 12221, 7, 365};
    QTest::newRow("numbers with zeros") << QList<int>{10203, 4005, 6070, 8090, 1000};
}

void PuzzleToWorkbenchTest::puzzleIsBrokenAt128Bits()
{
    QFETCH(QList<int>, numbers);
    const QByteArray plain("Meet me at the old mill at midnight.\r\nBring the second key and the map;\r\n"
                           "come alone, and tell nobody where we are going or why.");
    TempFolder folder;
    QVERIFY(!savePuzzle(plain, numbers, folder.path("Puzzle.txt")).isEmpty());
    const auto loaded = RecordFile::loadWorkbenchRecord(folder.path("Puzzle.txt"));
    QVERIFY(loaded.ok());

    Workbench workbench;
    workbench.load(loaded.record);
    workbench.setBitSelection("128 Bit Encryption");
    workbench.tick();
    QCOMPARE(workbench.keyPeriod(), 16);

    for (int position = 1; position <= 16; ++position) {
        int clicks = 0;
        while (workbench.slotText(position) != plain.mid(position - 1, 1) && clicks < 10) {
            QCOMPARE(workbench.shift(position, -1), QString());
            ++clicks;
        }
        QVERIFY2(clicks <= 9, qPrintable(QStringLiteral("position %1").arg(position)));
    }
    // The repeats under period 16 read as plain text too.
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(workbench.slotText(slot), plain.mid(slot - 1, 1));

    QCOMPARE(workbench.apply(), QString());
    QCOMPARE(workbench.message(), plain);
}

QTEST_GUILESS_MAIN(PuzzleToWorkbenchTest)
#include "tst_PuzzleToWorkbench.moc"
