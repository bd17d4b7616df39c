// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTest.h"
#include "frmVexlore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// A bit strength typed into the workbench's list box with the keyboard, with
// the focus in a window on a desktop: the box keeps exactly what was typed.
class TypedBitStrengthTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    TypedBitStrengthTest() : WindowTest(QStringLiteral("vexlab"), Opened::MaximizedAndActive) { }

private slots:
    void typedTextStaysAsTyped_data();
    void typedTextStaysAsTyped();
};

void TypedBitStrengthTest::typedTextStaysAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("completedPeriod"); // what a completion to a list entry would give
    QTest::newRow("7 gives 0, not 72 Bit Encryption") << "7" << 0 << 9;
    QTest::newRow("1 gives 0, not 16 Bit Encryption") << "1" << 0 << 2;
    QTest::newRow("4 gives 0, not 40 Bit Encryption") << "4" << 0 << 5;
    QTest::newRow("12 gives 1, not 120 Bit Encryption") << "12" << 1 << 15;
    QTest::newRow("25 gives 3, not 256 Bit Encryption") << "25" << 3 << 32;
}

void TypedBitStrengthTest::typedTextStaysAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, period);
    QFETCH(int, completedPeriod);
    auto* bits = control<QComboBox>(QStringLiteral("cboBits"));
    QLineEdit* edit = bits->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    // The list box holds the focus and hands the keys to its text.
    QTRY_VERIFY_WITH_TIMEOUT(bits->hasFocus(), WindowHarness::desktopWaitMs);

    // Keys go to the window as the display sends them, and on to the focus.
    QWindow* window = m_window->windowHandle();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (QChar ch : typed)
        QTest::keyClick(window, ch.toLatin1());
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), typed, WindowHarness::desktopWaitMs);
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(m_window->workbench().bitSelection(), typed.toLatin1());
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), period);
    QVERIFY(!m_window->workbench().periodFlag(completedPeriod));
}

QTEST_MAIN(TypedBitStrengthTest)
#include "tst_TypedBitStrength.moc"
