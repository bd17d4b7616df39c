// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "BackgroundSearch.h"
#include "DigitKey.h"
#include "QueuedCommands.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

// The Undo and Redo keys pressed in the windows of the Analysis menu, where
// the focus stays after Return has used a period or a place: they walk the
// workbench's history, as in the workbench itself. Esc stops a search.
class AnalysisWindowKeysTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    AnalysisWindowKeysTest() : WindowTest(QStringLiteral("vexlab"), Opened::MaximizedAndActive) { }

private slots:
    void undoKeysReachTheWorkbench_data();
    void undoKeysReachTheWorkbench();
    void escapeCancelsASearch_data();
    void escapeCancelsASearch();

private:
    QWidget* openAnalysisWindow(const QString& entry, const QString& windowName);
    QList<int> counters() const;
};

namespace {

// The tests take the expected period from its length, 12 digits, and compare one counter for each
// digit.
const QByteArray kKey = "314159265358";

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to the native window and from there to the widget with the focus, as a real key
    // press would. The window must have been shown before, or it has no handle yet.
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

}

// The window of the menu entry, active, with the focus in its list.
QWidget* AnalysisWindowKeysTest::openAnalysisWindow(const QString& entry, const QString& windowName)
{
    // Each step that fails gives a null pointer, which the caller checks, so no key is sent to a
    // window that is not ready.
    if (!AnalysisMenuEntry::run(*m_window, entry))
        return nullptr;
    auto* opened = m_window->findChild<QWidget*>(windowName);
    if (!opened || !QTest::qWaitForWindowActive(opened, WindowHarness::desktopWaitMs))
        return nullptr;
    auto* list = opened->findChild<QTreeWidget*>();
    list->setFocus();
    // A focus request may take effect later, so this waits for it; keys pressed too early could
    // miss the list.
    return QTest::qWaitFor([list] { return list->hasFocus(); }, WindowHarness::desktopWaitMs) ? opened : nullptr;
}

QList<int> AnalysisWindowKeysTest::counters() const
{
    QList<int> values;
    // Counter positions start at 1, so they run from 1 to 12 for this key.
    for (int position = 1; position <= kKey.size(); ++position)
        values << m_window->workbench().counter(position);
    return values;
}

void AnalysisWindowKeysTest::undoKeysReachTheWorkbench_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<bool>("redoWithY");
    QTest::newRow("ranking, Ctrl+Y") << "Find Key Period..." << "frmPeriodChart" << true;
    QTest::newRow("ranking, Ctrl+Shift+Z") << "Find Key Period..." << "frmPeriodChart" << false;
    QTest::newRow("known text, Ctrl+Y") << "Place Known Text..." << "frmCribPlaces" << true;
}

void AnalysisWindowKeysTest::undoKeysReachTheWorkbench()
{
    QFETCH(QString, entry);
    QFETCH(QString, windowName);
    QFETCH(bool, redoWithY);
    const QByteArray plain = "When the river rose in the spring, the people of the valley moved their sheep to the "
                             "high fields and waited for the water to go down again before the summer came round.";
    // Enciphering a known text with a known key fixes the right answer in advance: period 12, with
    // the phrase of the prompt found in the text.
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text;
    m_dialogs->fileAnswers << m_folder->write("cipher.txt", Records::encode(TextRecord{cipher}));
    click(QStringLiteral("cmdLoad"));
    // The answer has to be in place before the menu entry runs, since the prompt is met while it
    // runs.
    m_dialogs->promptAnswers << QStringLiteral("the river rose");
    QWidget* window = openAnalysisWindow(entry, windowName);
    QVERIFY(window);

    // The ranking's best period, or the best place with its key.
    press(window, Qt::Key_Return);
    const Workbench& workbench = m_window->workbench();
    QCOMPARE(workbench.keyPeriod(), int(kKey.size()));
    // What Return has set is kept as the state that Redo must bring back exactly.
    const QList<int> used = counters();
    const QByteArray usedSelection = workbench.bitSelection();
    QCOMPARE(usedSelection, QByteArray("96 Bit Encryption"));

    // One Undo must take back both the selection and all the counters, and the analysis window
    // must stay active so that the next key reaches it too.
    press(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(workbench.bitSelection(), QByteArray());
    QCOMPARE(counters(), QList<int>(kKey.size(), 0));
    QVERIFY(window->isActiveWindow());

    if (redoWithY)
        press(window, Qt::Key_Y, Qt::ControlModifier);
    else
        press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(workbench.bitSelection(), usedSelection);
    QCOMPARE(counters(), used);
    // The box in the main window has to follow the workbench, although the key was pressed in
    // another window.
    QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("cboBits"))->currentText(),
             QString::fromLatin1(usedSelection));
}

void AnalysisWindowKeysTest::escapeCancelsASearch_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Find Key Period") << "Find Key Period...";
    QTest::newRow("Suggest Shifts") << "Suggest Shifts";
    QTest::newRow("Place Known Text") << "Place Known Text...";
}

// Esc goes in before the window's thread can take the search's answer,
// which comes only through its event loop; the focus stays in the message.
void AnalysisWindowKeysTest::escapeCancelsASearch()
{
    QFETCH(QString, entry);
    // The sentence has 63 characters, so 60 copies make 3,780 and give the search a long text to
    // work through.
    const QByteArray plain = QByteArray("The keeper wrote to his sister every week, even in the winter. ").repeated(60);
    m_dialogs->fileAnswers << m_folder->write("long.txt", Records::encode(TextRecord{
                                                  DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text}));
    click(QStringLiteral("cmdLoad"));
    // Indexes count from 0, so the 12-digit key takes entry 11.
    m_window->findChild<QComboBox*>(QStringLiteral("cboBits"))->setCurrentIndex(int(kKey.size()) - 1);
    m_window->tickTimer();
    auto* message = control<QWidget>(QStringLiteral("rtfMessage"));
    message->setFocus();
    // The focus must really be in the message before the search starts, as the last check of this
    // test is that it never left.
    QTRY_VERIFY_WITH_TIMEOUT(message->hasFocus(), WindowHarness::desktopWaitMs);
    m_dialogs->promptAnswers << QStringLiteral("the keeper");

    chooseEntry(AnalysisMenuEntry::find(*m_window, entry));
    auto* analysis = m_window->findChild<AnalysisController*>();
    // Shows that a search is under way; without it, Esc would have nothing to stop and the checks
    // below would prove little.
    QVERIFY(analysis->searching());
    press(m_window, Qt::Key_Escape);
    // The search must count as stopped as soon as the key is handled, while its worker threads may
    // need a moment to end, so only their number is waited for.
    QVERIFY(!analysis->searching());
    QTRY_COMPARE(m_window->findChild<BackgroundSearch*>()->workers(), 0);
    // A cancelled search leaves no trace: the counters stay at 0 and neither result window exists.
    QCOMPARE(counters(), QList<int>(kKey.size(), 0));
    QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("frmPeriodChart")));
    QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("frmCribPlaces")));
    QVERIFY(message->hasFocus());
}

QTEST_MAIN(AnalysisWindowKeysTest)
#include "tst_AnalysisWindowKeys.moc"
