// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTarvik.h"

#include "ByteTextEdit.h"
#include "Dialogs.h"
#include "KeyPrompt.h"
#include "NamedButton.h"
#include "LinePrinter.h"
#include "PrintMenu.h"
#include "RecordFile.h"
#include "StateUndoItem.h"
#include "TabChain.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    : TextWindow(QStringLiteral("Tarvik"), dialogs, {cipherFileOpen(), fileSave(QStringLiteral("Tarvik"))}, parent),
      m_printer(printer)
{
    setObjectName(QStringLiteral("frmTarvik"));
    setWindowTitle(QStringLiteral("Tarvik  V5.0"));
    createControls();
    createLayout();
    connectControls();
    createHelpMenu();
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

    m_cipher = createColouredButton(QStringLiteral("cmdCipher"), QStringLiteral("Cipher"), kCipherColour);
    m_decipher = createColouredButton(QStringLiteral("cmdDecipher"), QStringLiteral("Decipher"), kDecipherColour);
    m_load = createColouredButton(QStringLiteral("cmdLoad"), QStringLiteral("Load"), kLoadColour);
    m_save = createColouredButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), kSaveColour);
    m_print = createColouredButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"), kPrintColour);
    m_erase = createColouredButton(QStringLiteral("cmdErase"), QStringLiteral("Erase Text"), kEraseColour);
    for (QPushButton* button : {m_cipher, m_decipher, m_load, m_save, m_print, m_erase})
        button->setMinimumHeight(kButtonHeight);
    m_cipher->setToolTip(QStringLiteral("Enciphers the text with a key you type."));
    m_decipher->setToolTip(QStringLiteral("Deciphers the text with the key it was enciphered with."));
    m_load->setToolTip(QStringLiteral("Loads a text and its bit strength from a file."));
    m_save->setToolTip(QStringLiteral("Saves the text and its bit strength to a file."));
    m_print->setToolTip(QStringLiteral("Prints the text on the default printer."));
    m_erase->setToolTip(QStringLiteral("Empties the text and sets the bit strength to 0."));
    m_print->setShortcut(QKeySequence::Print);

    textBox()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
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
    page->addWidget(textBox(), 1);
    setCentralWidget(central);
    setTabChain({m_double, m_cipher, m_decipher, m_load, m_save, m_print, m_erase, textBox()});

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
    connectFileButtons(m_load, m_save);
    m_printMenu = new PrintMenu(
        this, dialogs(), m_printer, [this](LinePrinter& printer) { m_tool.print(printer); },
        QStringLiteral("Tarvik.pdf"));
    connect(m_print, &QPushButton::clicked, m_printMenu, &PrintMenu::print);
    connect(m_erase, &QPushButton::clicked, this, &frmTarvik::eraseText);
    connect(textBox(), &ByteTextEdit::bytesEdited, this, [this] { m_tool.editText(textBox()->bytes()); });
}

void frmTarvik::cipherText()
{
    const qint16 strengthBefore = m_tool.bitStrength();
    const QByteArray key = KeyPrompt::ask(dialogs(), CipherTool::cipherPrompt(), m_tool.doubleKey());
    showKeyedResult(m_tool.cipher(key), strengthBefore);
}

void frmTarvik::decipherText()
{
    const qint16 strengthBefore = m_tool.bitStrength();
    const QByteArray key = KeyPrompt::ask(dialogs(), CipherTool::decipherPrompt(), m_tool.doubleKey());
    showKeyedResult(m_tool.decipher(key), strengthBefore);
}

void frmTarvik::showKeyedResult(const QString& refusal, qint16 strengthBefore)
{
    if (!refusal.isEmpty()) {
        noteRefusal(refusal);
        return;
    }
    showChange(strengthBefore);
}

void frmTarvik::loadFile()
{
    if (const auto record = askForRecord(RecordFile::loadKeyedTextRecord))
        loadRecord(*record);
}

void frmTarvik::loadRecord(const KeyedTextRecord& record)
{
    const qint16 strengthBefore = m_tool.bitStrength();
    m_tool.load(record);
    showChange(strengthBefore);
}

void frmTarvik::saveFile()
{
    askAndSaveRecord(m_tool.record());
}

void frmTarvik::eraseText()
{
    const qint16 strengthBefore = m_tool.bitStrength();
    m_tool.erase();
    showChange(strengthBefore);
}

void frmTarvik::showChange(qint16 strengthBefore)
{
    const auto restoreStrength = [this](const qint16& strength) {
        m_tool.restoreBitStrength(strength);
        showBitStrength();
    };
    textBox()->replaceBytes(m_tool.text(),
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
