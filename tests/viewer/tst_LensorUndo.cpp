// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextUndoTest.h"
#include "frmLensor.h"

#include <QLabel>
#include <QTest>

namespace {

enum class Step { Type, TypeHighCodes, Load, LoadLowCodes, ImportText, Reduce, Clear };

const QStringList kCodeLabelNames = [] {
    QStringList names{QStringLiteral("lblduh"), QStringLiteral("lblsee")};
    for (int n = 3; n <= 32; ++n)
        names << QStringLiteral("lbl%1").arg(n);
    return names;
}();

}

Q_DECLARE_METATYPE(QList<Step>)

// Every command that replaces the text is one step of the text box's own
// undo, and the codes, the values and the histogram shown with the text go
// back and forth with it.
class LensorUndoTest : public TextUndoTest<frmLensor, Step> {
    Q_OBJECT

public:
    LensorUndoTest() : TextUndoTest(QStringLiteral("Lensor")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    QString label(const QString& name) const { return control<QLabel>(name)->text(); }
    QString state() const override;
    void run(Step step) override;
};

QString LensorUndoTest::state() const
{
    QStringList codes;
    for (const QString& name : kCodeLabelNames)
        codes << label(name);
    QStringList histogram;
    const QList<qsizetype>& counts = m_window->reducer().histogram();
    for (qsizetype code = 0; code < counts.size(); ++code) {
        if (counts[code] > 0)
            histogram << QStringLiteral("%1:%2").arg(code).arg(counts[code]);
    }
    return QStringLiteral("box %1 | model %2 | lblLen %3 | lblAdv %4 | codes %5 | histogram %6")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->reducer().text().toHex(' ')), label("lblLen"), label("lblAdv"),
             codes.join(','), histogram.join(' '));
}

void LensorUndoTest::run(Step step)
{
    switch (step) {
    case Step::Type:
        typeAtEnd(QStringLiteral("Meet me"));
        break;
    case Step::TypeHighCodes:
        typeAtEnd(QString(34, u'k'));
        break;
    case Step::Load: // mean 104: lowered by 6
        loadRecord("text.txt", TextRecord{QByteArray(32, 'h') + "\r\nend"});
        break;
    case Step::LoadLowCodes: // mean 32: no need to alter
        loadRecord("text.txt", TextRecord{QByteArray(32, ' ') + "x"});
        break;
    case Step::ImportText:
        importText("by the river");
        break;
    case Step::Reduce:
        click("cmdReducer");
        break;
    case Step::Clear:
        click("cmdClear");
        break;
    }
}

void LensorUndoTest::undoesEachTextReplacingCommand_data()
{
    using enum Step;
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("Load") << QList{Type, Load};
    QTest::newRow("Import Text") << QList{Type, ImportText};
    QTest::newRow("Reduce Cipher") << QList{Load, Reduce};
    QTest::newRow("Reduce Cipher of typed text") << QList{TypeHighCodes, Reduce};
    QTest::newRow("Reduce Cipher with no need: the figures alone") << QList{LoadLowCodes, Reduce};
    QTest::newRow("second Reduce Cipher: the lowered codes alone") << QList{Load, Reduce, Reduce};
    QTest::newRow("Clear Screen after Reduce Cipher") << QList{Load, Reduce, Clear};
    QTest::newRow("Load after Reduce Cipher") << QList{Load, Reduce, LoadLowCodes};
}

void LensorUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(QList<Step>, steps);
    checkUndoOfSteps(steps);
}

QTEST_MAIN(LensorUndoTest)
#include "tst_LensorUndo.moc"
