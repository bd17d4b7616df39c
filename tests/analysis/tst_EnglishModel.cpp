// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CharacterCounts.h"
#include "EnglishModel.h"

#include <QTest>

// How the model reads the first codes of a text, on small counts whose
// effect can be worked out by hand.
class EnglishModelTest : public QObject {
    Q_OBJECT

private slots:
    void firstCodesScoreByHowOftenTheyWereSeen_data();
    void firstCodesScoreByHowOftenTheyWereSeen();
};

// A text's first code, or its second after the first, has nothing further
// back to go by: a code seen often scores above one seen rarely, though the
// rare one came after many different codes (which is what counts where a
// longer context knows too little).
void EnglishModelTest::firstCodesScoreByHowOftenTheyWereSeen_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<char>("often");
    QTest::addColumn<char>("rarely");
    QTest::newRow("first code") << QByteArray() << 'q' << 'k';
    QTest::newRow("second code") << QByteArray("a") << 'b' << 'c';
}

void EnglishModelTest::firstCodesScoreByHowOftenTheyWereSeen()
{
    QFETCH(QByteArray, before);
    QFETCH(char, often);
    QFETCH(char, rarely);
    CharacterCounts counts;
    // "q" 60 times, always after "x"; "k" 10 times after 10 different codes.
    counts.add(QByteArray("xq").repeated(60) + " ak bk ck dk ek fk gk hk ik jk ");
    // "ab" 40 times, always after "z"; "ac" 8 times after 8 different codes.
    counts.add(QByteArray("zab").repeated(40) + " 1ac 2ac 3ac 4ac 5ac 6ac 7ac 8ac ");
    const EnglishModel model(counts);
    int history[EnglishModel::longestHistory + 1] = {};
    for (qsizetype k = 0; k < before.size(); ++k)
        history[k] = uchar(before[k]);
    const int* end = history + before.size();
    const int length = int(before.size());
    QVERIFY2(model.after(end, length, uchar(often)) > model.after(end, length, uchar(rarely)),
             qPrintable(QStringLiteral("%1 against %2").arg(model.after(end, length, uchar(often)))
                            .arg(model.after(end, length, uchar(rarely)))));
}

QTEST_GUILESS_MAIN(EnglishModelTest)
#include "tst_EnglishModel.moc"
