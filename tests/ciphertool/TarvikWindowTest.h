// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteTextEdit.h"
#include "WindowTest.h"
#include "frmTarvik.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// A fresh cipher tool window for each test function, with the steps the
// tests take on it.
class TarvikWindowTest : public WindowTest<frmTarvik> {
protected:
    TarvikWindowTest() : WindowTest(QStringLiteral("Tarvik")) { }

    ByteTextEdit* textBox() const { return control<ByteTextEdit>("txtText"); }
    QString bitShown() const { return control<QLabel>("lblBit")->text(); }
    // Replaces the box's text as the user does: select everything and type.
    void typeText(const QString& text)
    {
        textBox()->selectAll();
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, textBox(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // The check box takes clicks on its box and caption, not on the rest of its row.
    void clickDoubleKey()
    {
        auto* check = control<QCheckBox>("ckDouble");
        QStyleOptionButton option;
        option.initFrom(check);
        const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, box.center());
    }
    void cipherWith(const QString& answer)
    {
        m_dialogs->promptAnswers = {answer};
        click("cmdCipher");
    }
};
