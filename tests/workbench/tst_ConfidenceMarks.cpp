// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

// After Suggest Shifts the counters show how sure the analysis is of each
// key position: an unsure one stands out, with its probability in its
// tooltip and accessible description, and the status bar sums it up.
class ConfidenceMarksTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    ConfidenceMarksTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void wrongPositionsShowAsUnsure();

private:
    QLabel* counter(int position) const { return control<QLabel>(ControlNames::counterName(position)); }
};

namespace {

const QByteArray kKey = "314159265358979323846264338327950288419716939937510582097";

}

// At a character and a half per key position the suggestion has wrong
// positions (54 and 56 here); each shows as unsure, until its counter moves.
void ConfidenceMarksTest::wrongPositionsShowAsUnsure()
{
    const QByteArray plain = englishPassage().left(86);
    m_dialogs->fileAnswers << m_folder->write("short.txt", Records::encode(TextRecord{
                                                  DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text}));
    click(QStringLiteral("cmdLoad"));
    control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(int(kKey.size()) - 1);
    m_window->tickTimer();
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Suggest Shifts")));

    QList<int> wrong;
    for (int position = 1; position <= kKey.size(); ++position) {
        if (m_window->workbench().counter(position) != -DigitKey::shiftValue(kKey[position - 1]))
            wrong << position;
    }
    QVERIFY(!wrong.isEmpty());
    const QString summary = m_window->statusBar()->currentMessage();
    QVERIFY2(summary.startsWith(QStringLiteral("Suggested key: ")), qPrintable(summary));
    for (int position : wrong) {
        QVERIFY2(counter(position)->accessibleDescription().startsWith(
                     QStringLiteral("Shift counter %1, unsure: ").arg(position)),
                 qPrintable(counter(position)->accessibleDescription()));
        QVERIFY(counter(position)->toolTip().contains(QStringLiteral("unsure")));
        QVERIFY(!counter(position)->styleSheet().isEmpty());
        QVERIFY2(summary.contains(QStringLiteral("#%1 (").arg(position)), qPrintable(summary));
    }

    // A click moves the counter off the suggested key, and Undo back on it.
    const int first = wrong.first();
    click(ControlNames::plusButtonName(first));
    QCOMPARE(counter(first)->accessibleDescription(), QStringLiteral("Shift counter %1").arg(first));
    QVERIFY(counter(first)->styleSheet().isEmpty());
    control<QAction>(QStringLiteral("mnuUndo"))->trigger();
    QVERIFY(counter(first)->accessibleDescription().contains(QStringLiteral("unsure")));

    // A new message drops the marks.
    m_dialogs->fileAnswers << m_folder->write("other.txt", Records::encode(TextRecord{"another message"}));
    click(QStringLiteral("cmdLoad"));
    QCOMPARE(counter(first)->accessibleDescription(), QStringLiteral("Shift counter %1").arg(first));
}

QTEST_MAIN(ConfidenceMarksTest)
#include "tst_ConfidenceMarks.moc"
