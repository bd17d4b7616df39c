// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTarvik.h"

#include "ByteTextEdit.h"
#include "Dialogs.h"
#include "FileCommands.h"
#include "KeyPrompt.h"
#include "NamedButton.h"
#include "LinePrinter.h"
#include "RecordFile.h"
#include "StateUndoItem.h"
#include "StatusNote.h"
#include "TabChain.h"
#include "TextFileMenu.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor kWindowColour(0xC5, 0xCA, 0xE9);
const QColor kCipherColour(0x9C, 0xCC, 0x65);
const QColor kDecipherColour(0xFF, 0xB7, 0x4D);
const QColor kLoadColour(0x81, 0xD4, 0xFA);
const QColor kSaveColour(0xFF, 0xF1, 0x76);
const QColor kPrintColour(0xCE, 0x93, 0xD8);
const QColor kEraseColour(0xEF, 0x9A, 0x9A);

constexpr int kStrengthPointSize = 16;
constexpr int kButtonHeight = 44;
constexpr int kColumnWidth = 220;
constexpr int kColumnMargin = 12;

FileDialogSetup loadSetup()
{
    return {QStringLiteral("File Open"), QStringLiteral("Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*"),
            QStringLiteral("*.txt"), QStringLiteral("*.txt")};
}

FileDialogSetup saveSetup()
{
    return {QStringLiteral("File Save"), QStringLiteral("*.*"), QStringLiteral("Tarvik"), QStringLiteral("txt")};
}

QLabel* createStrengthLabel(const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(kStrengthPointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

}

frmTarvik::frmTarvik(Dialogs& dialogs, LinePrinter& printer, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_printer(printer)
{
    setObjectName(QStringLiteral("frmTarvik"));
    setWindowTitle(QStringLiteral("Tarvik  V5.0"));
    createControls();
    createLayout();
    createFileMenu();
    connectControls();
    statusBar();
    showBitStrength();
}

void frmTarvik::createControls()
{
    m_bit = createStrengthLabel(QStringLiteral("lblBit"), QString());
    m_bit->setAccessibleDescription(QStringLiteral("Bit strength"));
    m_enc = createStrengthLabel(QStringLiteral("lblEnc"), QStringLiteral("Bit Encryption"));

    m_double = new QCheckBox(QStringLiteral("Bits Times 2 "));
    m_double->setObjectName(QStringLiteral("ckDouble"));
    m_double->setAccessibleName(m_double->text().trimmed());
    m_double->setToolTip(QStringLiteral("Checking This checkbox enables double encryption strength up to 456bit!"));

    m_cipher = createButton(QStringLiteral("cmdCipher"), QStringLiteral("Cipher"), kCipherColour);
    m_decipher = createButton(QStringLiteral("cmdDecipher"), QStringLiteral("Decipher"), kDecipherColour);
    m_load = createButton(QStringLiteral("cmdLoad"), QStringLiteral("Load"), kLoadColour);
    m_save = createButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), kSaveColour);
    m_print = createButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"), kPrintColour);
    m_erase = createButton(QStringLiteral("cmdErase"), QStringLiteral("Erase Text"), kEraseColour);
    m_load->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);
    m_print->setShortcut(QKeySequence::Print);

    m_text = new ByteTextEdit;
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setAccessibleName(QStringLiteral("Text"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

QPushButton* frmTarvik::createButton(const QString& name, const QString& caption, const QColor& colour)
{
    auto* button = createNamedButton(name, caption);
    button->setMinimumHeight(kButtonHeight);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    return button;
}

void frmTarvik::createLayout()
{
    // The two labels read as one phrase, "128 Bit Encryption".
    auto* strength = new QHBoxLayout;
    strength->setSpacing(m_enc->fontMetrics().horizontalAdvance(u' '));
    strength->addWidget(m_bit);
    strength->addWidget(m_enc);
    strength->addStretch(1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    column->addLayout(strength);
    column->addSpacing(12);
    column->addWidget(m_double);
    for (QPushButton* button : {m_cipher, m_decipher, m_load, m_save, m_print, m_erase})
        column->addWidget(button);
    column->addStretch(1);

    m_column = new QWidget;
    m_column->setLayout(column);

    auto* central = new QWidget;
    auto* page = new QHBoxLayout(central);
    page->addWidget(m_column);
    page->addWidget(m_text, 1);
    setCentralWidget(central);
    setTabChain({m_double, m_cipher, m_decipher, m_load, m_save, m_print, m_erase, m_text});

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);
}

void frmTarvik::connectControls()
{
    // toggled, not clicked: a screen reader's toggle action or a change made
    // by the program must reach the key just as a mouse click does.
    connect(m_double, &QCheckBox::toggled, this, [this](bool checked) { m_tool.setDoubleKey(checked); });
    connect(m_cipher, &QPushButton::clicked, this, &frmTarvik::cipherText);
    connect(m_decipher, &QPushButton::clicked, this, &frmTarvik::decipherText);
    connect(m_load, &QPushButton::clicked, this, &frmTarvik::loadFile);
    connect(m_save, &QPushButton::clicked, this, &frmTarvik::saveFile);
    connect(m_print, &QPushButton::clicked, this, &frmTarvik::printText);
    connect(m_erase, &QPushButton::clicked, this, &frmTarvik::eraseText);
    connect(m_text, &ByteTextEdit::bytesEdited, this, [this] { m_tool.editText(m_text->bytes()); });
    connect(m_text, &ByteTextEdit::characterRefused, this, &frmTarvik::noteRefusal);
}

void frmTarvik::cipherText()
{
    const qint16 strengthBefore = m_tool.bitStrength();
    const QByteArray key = KeyPrompt::ask(m_dialogs, CipherTool::cipherPrompt(), m_tool.doubleKey());
    showKeyedResult(m_tool.cipher(key), strengthBefore);
}

void frmTarvik::decipherText()
{
    const qint16 strengthBefore = m_tool.bitStrength();
    const QByteArray key = KeyPrompt::ask(m_dialogs, CipherTool::decipherPrompt(), m_tool.doubleKey());
    showKeyedResult(m_tool.decipher(key), strengthBefore);
}

void frmTarvik::showKeyedResult(const QString& refusal, qint16 strengthBefore)
{
    if (!refusal.isEmpty()) {
        showStatusNote(this, refusal);
        return;
    }
    showChange(strengthBefore);
}

void frmTarvik::loadFile()
{
    const auto record = askAndLoad(m_dialogs, loadSetup(), RecordFile::loadKeyedTextRecord, statusNotesOf(this));
    if (!record)
        return;
    loadRecord(*record);
}

void frmTarvik::loadRecord(const KeyedTextRecord& record)
{
    const qint16 strengthBefore = m_tool.bitStrength();
    m_tool.load(record);
    showChange(strengthBefore);
}

// Import Text reads a plain text file as Load would read a record holding it.
void frmTarvik::createFileMenu()
{
    new TextFileMenu(
        this, m_dialogs, [this] { return m_tool.text(); },
        [this](const QByteArray& text) { loadRecord({text, 0}); });
}

void frmTarvik::saveFile()
{
    askAndSave(m_dialogs, saveSetup(), m_tool.record());
}

void frmTarvik::printText()
{
    printListing(m_dialogs, m_printer, m_tool);
}

void frmTarvik::eraseText()
{
    const qint16 strengthBefore = m_tool.bitStrength();
    m_tool.erase();
    showChange(strengthBefore);
}

void frmTarvik::noteRefusal(const QString& note)
{
    showStatusNote(this, note);
}

void frmTarvik::showChange(qint16 strengthBefore)
{
    const auto restoreStrength = [this](const qint16& strength) {
        m_tool.restoreBitStrength(strength);
        showBitStrength();
    };
    m_text->replaceBytes(m_tool.text(),
                         StateUndoItem<qint16>::between(strengthBefore, m_tool.bitStrength(), restoreStrength));
    showBitStrength();
}

void frmTarvik::showBitStrength()
{
    m_bit->setText(QString::number(m_tool.bitStrength()));
    m_bit->setAccessibleName(m_bit->text());
    // The column keeps one width for every strength a key gives, up to 456;
    // a longer number read from a file widens it, so the caption stays whole.
    const int usualWidth = m_bit->fontMetrics().horizontalAdvance(QStringLiteral("456"));
    m_column->setFixedWidth(columnWidthFor(std::max(usualWidth, m_bit->sizeHint().width())));
}

int frmTarvik::columnWidthFor(int strengthWidth) const
{
    const int row = strengthWidth + m_enc->fontMetrics().horizontalAdvance(u' ') + m_enc->sizeHint().width();
    return std::max(kColumnWidth, row + 2 * kColumnMargin);
}
