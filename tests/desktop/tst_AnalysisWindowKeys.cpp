// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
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
// workbench's history, as in the workbench itself.
class AnalysisWindowKeysTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    AnalysisWindowKeysTest() : WindowTest(QStringLiteral("vexlab"), Opened::MaximizedAndActive) { }

private slots:
    void undoKeysReachTheWorkbench_data();
    void undoKeysReachTheWorkbench();

private:
    QWidget* openAnalysisWindow(const QString& entry, const QString& windowName);
    QList<int> counters() const;
};

namespace {

const QByteArray kKey = "314159265358";

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QTest::qWait(20);
}

}

// The window of the menu entry, active, with the focus in its list.
QWidget* AnalysisWindowKeysTest::openAnalysisWindow(const QString& entry, const QString& windowName)
{
    for (QAction* action : m_window->findChildren<QAction*>()) {
        if (action->text() == entry)
            action->trigger();
    }
    auto* opened = m_window->findChild<QWidget*>(windowName);
    if (!opened || !QTest::qWaitForWindowActive(opened, WindowHarness::desktopWaitMs))
        return nullptr;
    auto* list = opened->findChild<QTreeWidget*>();
    list->setFocus();
    return QTest::qWaitFor([list] { return list->hasFocus(); }, WindowHarness::desktopWaitMs) ? opened : nullptr;
}

QList<int> AnalysisWindowKeysTest::counters() const
{
    QList<int> values;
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
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text;
    m_dialogs->fileAnswers << m_folder->write("cipher.txt", Records::encode(TextRecord{cipher}));
    click(QStringLiteral("cmdLoad"));
    m_dialogs->promptAnswers << QStringLiteral("the river rose");
    QWidget* window = openAnalysisWindow(entry, windowName);
    QVERIFY(window);

    // The ranking's best period, or the best place with its key.
    press(window, Qt::Key_Return);
    const Workbench& workbench = m_window->workbench();
    QCOMPARE(workbench.keyPeriod(), int(kKey.size()));
    const QList<int> used = counters();
    const QByteArray usedSelection = workbench.bitSelection();
    QCOMPARE(usedSelection, QByteArray("96 Bit Encryption"));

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
    QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("cboBits"))->currentText(),
             QString::fromLatin1(usedSelection));
}

QTEST_MAIN(AnalysisWindowKeysTest)
#include "tst_AnalysisWindowKeys.moc"
