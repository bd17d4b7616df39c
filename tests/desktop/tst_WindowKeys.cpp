// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "Corrector.h"
#include "ScriptedDialogs.h"
#include "WindowHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

#include <memory>

// Keys pressed on a desktop, as the display sends them to the active window:
// the redo keys in the text programs, the menu shortcuts wherever the focus
// is, and the corrector's character strip, which shows and takes no typing.
class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void ctrlYRedoesInTheTextBox_data();
    void ctrlYRedoesInTheTextBox();
    void menuShortcutsWorkInEveryBox_data();
    void menuShortcutsWorkInEveryBox();
    void correctorStartsInTheTextBox();
    void characterStripTakesNoTyping();

private:
    [[nodiscard]] bool open(const QString& program);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    [[nodiscard]] bool focusByClick(QWidget* box);
    ByteTextEdit* textBox() const { return m_harness->find<ByteTextEdit>(m_harness->textBoxName()); }

    std::unique_ptr<WindowHarness> m_harness;
};

void WindowKeysTest::cleanup()
{
    m_harness.reset();
}

bool WindowKeysTest::open(const QString& program)
{
    m_harness = std::make_unique<WindowHarness>(program, WindowHarness::Shown::Maximized);
    return m_harness->activate();
}

void WindowKeysTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_harness->window().windowHandle(), key, modifiers);
}

void WindowKeysTest::type(const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClick(m_harness->window().windowHandle(), ch.toLatin1());
}

// At the box's right end, where a click leaves the cursor after its text.
bool WindowKeysTest::focusByClick(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    return QTest::qWaitFor([box] { return box->hasFocus(); }, WindowHarness::desktopWaitMs);
}

void WindowKeysTest::ctrlYRedoesInTheTextBox_data()
{
    QTest::addColumn<QString>("program");
    for (const char* program : {"Tarvik", "puzzle", "Lensor", "Mendrel"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

void WindowKeysTest::ctrlYRedoesInTheTextBox()
{
    QFETCH(QString, program);
    QVERIFY(open(program));
    ByteTextEdit* box = textBox();
    QVERIFY(focusByClick(box));
    type(QStringLiteral("abc"));
    QTRY_COMPARE_WITH_TIMEOUT(box->bytes(), QByteArray("abc"), WindowHarness::desktopWaitMs);

    press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(box->bytes(), QByteArray(), WindowHarness::desktopWaitMs);
    press(Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(box->bytes(), QByteArray("abc"), WindowHarness::desktopWaitMs);
    // With nothing left to redo the key does nothing: no control code is typed.
    press(Qt::Key_Y, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(box->bytes(), QByteArray(), WindowHarness::desktopWaitMs);
}

void WindowKeysTest::menuShortcutsWorkInEveryBox_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("boxName");
    for (const char* program : {"vexlab", "Tarvik", "puzzle", "Lensor", "Mendrel"}) {
        const QString name = QString::fromLatin1(program);
        QTest::newRow(qPrintable(name + QStringLiteral(" text box"))) << name << QString();
    }
    QTest::newRow("vexlab slot 1") << "vexlab" << ControlNames::slotName(1);
    QTest::newRow("vexlab slot 64") << "vexlab" << ControlNames::slotName(64);
    QTest::newRow("vexlab bit strength box") << "vexlab" << "cboBits";
    QTest::newRow("Mendrel character strip") << "Mendrel" << "txtAscii";
    QTest::newRow("Mendrel character beside the buttons") << "Mendrel" << "txtchar";
}

// Ctrl+E is also the end of the line in a single-line box on this desktop;
// the menu's entry takes it all the same. Each dialog is cancelled.
void WindowKeysTest::menuShortcutsWorkInEveryBox()
{
    QFETCH(QString, program);
    QFETCH(QString, boxName);
    QVERIFY(open(program));
    QWidget* box = boxName.isEmpty() ? textBox() : m_harness->control<QWidget>(boxName);
    if (auto* combo = qobject_cast<QComboBox*>(box))
        box = combo->lineEdit();
    QVERIFY(focusByClick(box));
    ScriptedDialogs& dialogs = m_harness->seams.dialogs;

    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.saveSetups.size(), 1, WindowHarness::desktopWaitMs);
    QCOMPARE(dialogs.saveSetups[0].title, QStringLiteral("Export Text"));
    press(Qt::Key_I, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.openSetups.size(), 1, WindowHarness::desktopWaitMs);
    QCOMPARE(dialogs.openSetups[0].title, QStringLiteral("Import Text"));
    QVERIFY(box->hasFocus());
}

void WindowKeysTest::correctorStartsInTheTextBox()
{
    QVERIFY(open(QStringLiteral("Mendrel")));
    ByteTextEdit* box = textBox();
    QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), WindowHarness::desktopWaitMs);
    type(QStringLiteral("abc"));
    QTRY_COMPARE_WITH_TIMEOUT(box->bytes(), QByteArray("abc"), WindowHarness::desktopWaitMs);
}

// Typing, deleting and pasting leave the strip's 255 characters as they
// are; it can still be selected and copied.
void WindowKeysTest::characterStripTakesNoTyping()
{
    QVERIFY(open(QStringLiteral("Mendrel")));
    auto* strip = m_harness->control<ByteLineEdit>(QStringLiteral("txtAscii"));
    QVERIFY(focusByClick(strip));
    QApplication::clipboard()->setText(QStringLiteral("xyz"));

    type(QStringLiteral("abc"));
    press(Qt::Key_Backspace);
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(strip->bytes(), Corrector::characterStrip());
    QCOMPARE(strip->bytes().size(), 255);
    QCOMPARE(textBox()->bytes(), QByteArray());

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), strip->text(), WindowHarness::desktopWaitMs);
}

QTEST_MAIN(WindowKeysTest)
#include "tst_WindowKeys.moc"
