// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteText.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "RecordFile.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "frmVexlore.h"
#include "WindowHarness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The user's whole road: a ciphertext made with a 16-digit key is loaded,
// broken with the shift buttons, deciphered with Apply and saved.
class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void breaksAndSavesSixteenDigitCiphertext();
};

namespace {

// Sixteen digits, to agree with the "128 Bit Encryption" entry chosen below; a key of another
// length would not fit the period that entry sets.
const QByteArray kKey = "3141592653589790";

// Longer than the 64 slots, so Apply has to decipher text the slots don't show. The first line has
// 53 characters, so its CR and LF fall in slots 54 and 55 and the slot check covers control
// characters too.
QByteArray plainText()
{
    return "Meet me at the old mill by the river at nine tonight.\r\n"
           "Bring the second copy of the ledger and tell nobody.\r\n"
           "If the lamp in the window is out, wait until the church bell strikes ten, "
           "then walk on to the bridge and hand it over there.\r\n";
}

}

void EndToEndTest::breaksAndSavesSixteenDigitCiphertext()
{
    const QByteArray plain = plainText();
    const DigitKey::Outcome cipher = DigitKey::encipher(plain, DigitKey::shiftValues(kKey));
    QVERIFY(cipher.ok());
    // Were the cipher equal to the plain text, the later comparisons would pass without any
    // deciphering.
    QVERIFY(cipher.text != plain);

    WindowHarness harness(QStringLiteral("vexlab"));
    const TempFolder& folder = harness.seams.folder;
    QCOMPARE(RecordFile::save(folder.path("puzzle.txt"), TextRecord{cipher.text}), QString());

    ScriptedDialogs& dialogs = harness.seams.dialogs;
    frmVexlore& window = harness.windowAs<frmVexlore>();
    // A missing button aborts through qFatal, because QVERIFY returns without a value and can't be
    // used in a lambda that returns a pointer.
    const auto button = [&](const QString& name) {
        auto* found = window.findChild<QPushButton*>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    };

    // The answer is queued before the click, since the file is asked for while the click is being
    // handled.
    dialogs.fileAnswers << folder.path("puzzle.txt");
    QTest::mouseClick(button("cmdLoad"), Qt::LeftButton);
    auto* message = window.findChild<QPlainTextEdit*>("rtfMessage");
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(cipher.text, ByteText::Box::MultiLine));

    auto* bits = window.findChild<QComboBox*>("cboBits");
    const int entry = bits->findText(QStringLiteral("128 Bit Encryption"));
    QVERIFY(entry >= 0);
    bits->setCurrentIndex(entry);
    // The tick puts the chosen period into effect; before it, a shift click would move its own
    // slot but not the repeats of that key position.
    window.tickTimer();

    // Positions count from 1, key digits from 0. A shift value of 0 takes no click and its counter
    // must still read "0".
    for (int position = 1; position <= kKey.size(); ++position) {
        const int digit = DigitKey::shiftValue(kKey[position - 1]);
        for (int i = 0; i < digit; ++i)
            QTest::mouseClick(button(ControlNames::minusButtonName(position)), Qt::LeftButton);
        const auto* counter = window.findChild<QLabel*>(ControlNames::counterName(position));
        QCOMPARE(counter->text(), QString::number(-digit));
    }
    // Only positions 1 to 16 were clicked, so slots 17 to 64 are right only if each click also
    // moved the repeats, as slot 17 follows position 1.
    for (int slot = 1; slot <= 64; ++slot) {
        const auto* box = window.findChild<QLineEdit*>(ControlNames::slotName(slot));
        QCOMPARE(box->text(), ByteText::toDisplay(plain.mid(slot - 1, 1), ByteText::Box::SingleLine));
    }

    QTest::mouseClick(button("cmdApply"), Qt::LeftButton);
    QCOMPARE(window.workbench().message(), plain);
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(plain, ByteText::Box::MultiLine));

    dialogs.fileAnswers << folder.path("Vexlore.rtf");
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(folder.read("Vexlore.rtf"), Records::encode(WorkbenchRecord{plain, "128 Bit Encryption", 0}));
}

QTEST_MAIN(EndToEndTest)
#include "tst_EndToEnd.moc"
