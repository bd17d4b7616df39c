// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTool3.h"

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "NamedButton.h"
#include "RecordFile.h"
#include "StateUndoItem.h"
#include "TabChain.h"
#include "frmInfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr qreal kNudgedCharacterPoints = 13.5;

FileDialogSetup loadSetup()
{
    return {QStringLiteral("Cipher Text File"), QStringLiteral("Text Files(*.txt)|*.txt|All Files(*.*)|*.*"),
            QStringLiteral("*.Txt"), QStringLiteral("*.Txt")};
}

// The width a line box needs to show its whole text without scrolling.
int fullTextWidth(const QLineEdit* box)
{
    const QMargins margins = box->textMargins() + box->contentsMargins();
    constexpr int kFrameAndCursor = 12;
    return box->fontMetrics().horizontalAdvance(box->text()) + margins.left() + margins.right() + kFrameAndCursor;
}

}

frmTool3::frmTool3(Dialogs& dialogs, QWidget* parent)
    : TextWindow(QStringLiteral("Mendrel"), dialogs,
                 {loadSetup(), fileSave(QStringLiteral("Vadedir.txt"), QStringLiteral("Txt"))}, parent)
{
    setObjectName(QStringLiteral("frmTool3"));
    setWindowTitle(QStringLiteral("Cipher Mendrel"));
    createControls();
    createAboutMenu([this] { return new frmInfo(this); });
    createHelpMenu();
    createLayout();
    connectControls();
    // The user comes to type the ciphertext.
    textBox()->setFocus();
}

void frmTool3::createControls()
{
    m_strip = new ByteLineEdit;
    m_strip->setObjectName(QStringLiteral("txtAscii"));
    m_strip->setAccessibleName(QStringLiteral("Characters of codes 1 to 255"));
    // The control pictures come from a fallback font whose hinting programs
    // run about a million instructions per glyph; unhinted, the strip looks
    // the same at this size and lays out in a fraction of the time.
    QFont stripFont = m_strip->font();
    stripFont.setHintingPreference(QFont::PreferNoHinting);
    m_strip->setFont(stripFont);
    m_strip->setBytes(Corrector::characterStrip());
    m_strip->setCursorPosition(0);
    // The strip shows the characters to pick by eye; it may be selected and
    // copied, but typing, pasting or a text set from outside never changes it.
    m_strip->setReadOnly(true);
    m_strip->setMinimumWidth(fullTextWidth(m_strip));
    // The strip is wider than most screens: it scrolls sideways under a bar.
    m_stripArea = new QScrollArea;
    m_stripArea->setWidget(m_strip);
    m_stripArea->setWidgetResizable(true);
    m_stripArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_stripArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stripArea->setFrameShape(QFrame::NoFrame);
    // Tab stops at the strip itself, not once more at the area around it.
    m_stripArea->setFocusPolicy(Qt::NoFocus);
    m_stripArea->setFixedHeight(m_strip->sizeHint().height() + m_stripArea->horizontalScrollBar()->sizeHint().height());

    m_nudgedCharacter = new ByteLineEdit;
    m_nudgedCharacter->setObjectName(QStringLiteral("txtchar"));
    m_nudgedCharacter->setAccessibleName(QStringLiteral("Character of the last Plus or Minus"));
    QFont large = m_nudgedCharacter->font();
    large.setPointSizeF(kNudgedCharacterPoints);
    large.setBold(true);
    m_nudgedCharacter->setFont(large);
    m_nudgedCharacter->setAlignment(Qt::AlignCenter);
    m_nudgedCharacter->setFixedWidth(2 * m_nudgedCharacter->fontMetrics().height());

    m_plus = createNamedButton(QStringLiteral("cmdPlus"), QStringLiteral("Plus"));
    m_minus = createNamedButton(QStringLiteral("cmdMinus"), QStringLiteral("Minus"));
    m_load = createNamedButton(QStringLiteral("cmdLoad"), QStringLiteral("Load File"));
    m_save = createNamedButton(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    m_plus->setToolTip(QStringLiteral("Raises the code of the last character of the text by one."));
    m_minus->setToolTip(QStringLiteral("Lowers the code of the last character of the text by one."));
    m_load->setToolTip(QStringLiteral("Loads a text from a file."));
    m_save->setToolTip(QStringLiteral("Saves the text to a file."));
}

// The strip is as wide as its text, so the area around it scrolls to follow
// the keyboard's cursor, as it does for the mouse.
void frmTool3::showStripCursor()
{
    const QRect cursor = m_strip->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    m_stripArea->ensureVisible(cursor.center().x(), cursor.center().y(), 3 * cursor.height(), 0);
}

void frmTool3::createLayout()
{
    auto* left = new QVBoxLayout;
    left->addWidget(m_nudgedCharacter, 0, Qt::AlignHCenter);
    for (QPushButton* button : {m_plus, m_minus, m_load, m_save})
        left->addWidget(button);
    left->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addLayout(left);
    lower->addWidget(textBox(), 1);

    auto* central = new QWidget;
    auto* page = new QVBoxLayout(central);
    page->addWidget(m_stripArea);
    page->addLayout(lower, 1);
    setCentralWidget(central);
    setTabChain({m_strip, m_nudgedCharacter, m_plus, m_minus, m_load, m_save, textBox()});
}

void frmTool3::connectControls()
{
    connect(m_plus, &QPushButton::clicked, this, [this] { nudge(Corrector::kPlus); });
    connect(m_minus, &QPushButton::clicked, this, [this] { nudge(Corrector::kMinus); });
    connectFileButtons(m_load, m_save);
    connect(m_strip, &QLineEdit::cursorPositionChanged, this, &frmTool3::showStripCursor);
    connect(m_strip, &QLineEdit::textChanged, this, [this] {
        if (m_strip->bytes() != Corrector::characterStrip())
            m_strip->setBytes(Corrector::characterStrip());
    });
    connect(textBox(), &ByteTextEdit::bytesEdited, this, [this] { m_corrector.editText(textBox()->bytes()); });
    for (ByteLineEdit* box : {m_strip, m_nudgedCharacter})
        connect(box, &ByteLineEdit::characterRefused, this, &frmTool3::noteRefusal);
}

// The new last character and the one shown beside the buttons are one step
// of the box's undo.
void frmTool3::nudge(int step)
{
    const QByteArray shownBefore = m_corrector.nudgedCharacter();
    const Corrector::NudgeFault fault = m_corrector.nudge(step);
    if (fault != Corrector::NudgeFault::None) {
        noteRefusal(Corrector::faultNote(fault, step));
        return;
    }
    const auto restoreShown = [this](const QByteArray& character) {
        m_corrector.restoreNudgedCharacter(character);
        m_nudgedCharacter->setBytes(character);
    };
    textBox()->replaceLastByte(uchar(m_corrector.text().back()),
                            StateUndoItem<QByteArray>::between(shownBefore, m_corrector.nudgedCharacter(), restoreShown));
    m_nudgedCharacter->setBytes(m_corrector.nudgedCharacter());
}

void frmTool3::loadFile()
{
    if (const auto record = askForRecord(RecordFile::loadTextRecord))
        loadRecord(*record);
}

void frmTool3::loadRecord(const TextRecord& record)
{
    m_corrector.load(record);
    textBox()->replaceBytes(m_corrector.text());
}

void frmTool3::saveFile()
{
    askAndSaveRecord(m_corrector.record());
}
