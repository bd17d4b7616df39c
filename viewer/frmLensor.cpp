// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmLensor.h"

#include "ByteTextEdit.h"
#include "Dialogs.h"
#include "HistogramFactory.h"
#include "NamedButton.h"
#include "RecordFile.h"
#include "ScrollingPage.h"
#include "StateUndoItem.h"
#include "TabChain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Characters 1 and 2 have names of their own; the rest are numbered.
const QStringList kFirstCodeLabelNames{QStringLiteral("lblduh"), QStringLiteral("lblsee")};

// Characters count from 1, so the list is read one place lower: character 2 gives "lblsee", while
// character 3 lies past the list and gives "lbl3". A character below 1 would read outside the
// list.
QString codeLabelName(int character)
{
    if (character <= kFirstCodeLabelNames.size())
        return kFirstCodeLabelNames[character - 1];
    return QStringLiteral("lbl%1").arg(character);
}

// The placeholder's minimum height in pixels; the chart that takes its place gets three quarters
// of it, 240.
constexpr int kHistogramHeight = 320;

// A value label: framed so that it shows where it stands while it is empty.
QLabel* createValueLabel(const QString& name, const QString& description, int minimumWidth)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setToolTip(description);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(minimumWidth);
    // Room for one line of text, the frame above and below it and 6 pixels to spare, so that a
    // label without text is as tall as a filled one.
    label->setMinimumHeight(label->fontMetrics().height() + 2 * label->frameWidth() + 6);
    return label;
}

// The accessible name follows the value, so a screen reader reads the number; what the number
// means stays in the description set by createValueLabel.
void setValueText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

}

frmLensor::frmLensor(Dialogs& dialogs, QWidget* parent)
    : TextWindow(QStringLiteral("Lensor"), dialogs, {cipherFileOpen(), fileSave(QStringLiteral("LensorV3"))}, parent)
{
    setObjectName(QStringLiteral("frmLensor"));
    setWindowTitle(QStringLiteral("Lensor V3.0"));
    // The order matters: the layout and the connections use the buttons and labels that
    // createControls makes, which are null before it.
    createControls();
    createLayout();
    connectControls();
    createHelpMenu();
}

void frmLensor::createControls()
{
    m_load = createNamedButton(QStringLiteral("cmdLoad"), QStringLiteral("Load"));
    m_reduce = createNamedButton(QStringLiteral("cmdReducer"), QStringLiteral("Reduce Cipher"));
    m_save = createNamedButton(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    m_clear = createNamedButton(QStringLiteral("cmdClear"), QStringLiteral("Clear Screen"));
    m_load->setToolTip(QStringLiteral("Loads a text from a file and shows its length."));
    m_reduce->setToolTip(QStringLiteral("Lowers every code by the amount the mean of the first 32 exceeds 98."));
    m_save->setToolTip(QStringLiteral("Saves the text to a file."));
    m_clear->setToolTip(QStringLiteral("Empties the text, the codes and the histogram."));
    m_length = createValueLabel(QStringLiteral("lblLen"), QStringLiteral("Length of the loaded text"), 80);
    m_reductionValue = createValueLabel(QStringLiteral("lblAdv"), QStringLiteral("Reduction value"), 80);
    // Appended in character order, so m_codes[i] belongs to character i + 1; showCodes relies on
    // this and on there being kCodeCount labels.
    for (int character = 1; character <= Reducer::kCodeCount; ++character) {
        m_codes << createValueLabel(codeLabelName(character),
                                    QStringLiteral("Code of character %1").arg(character), 36);
    }
    m_histogramPlace = new QLabel(QStringLiteral("The histogram of the character codes shows here after Load or Reduce Cipher."));
    m_histogramPlace->setAlignment(Qt::AlignCenter);
    m_histogramPlace->setFrameShape(QFrame::StyledPanel);
    m_histogramPlace->setMinimumHeight(kHistogramHeight);
}

void frmLensor::createLayout()
{
    auto* topLine = new QHBoxLayout;
    topLine->addWidget(m_length);
    topLine->addWidget(m_reductionValue);
    topLine->addStretch(1);

    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(2);
    for (QLabel* label : m_codes)
        codeRow->addWidget(label, 1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_load, m_reduce, m_save, m_clear})
        buttons->addWidget(button);
    buttons->addStretch(1);

    // The histogram under the text box; the user may move the line between them.
    m_textAndHistogram = new QSplitter(Qt::Vertical);
    m_textAndHistogram->setChildrenCollapsible(false);
    m_textAndHistogram->addWidget(textBox());
    m_textAndHistogram->addWidget(m_histogramPlace);
    // The indexes follow the order of the two addWidget calls: 0 is the text box, 1 the
    // histogram's place.
    m_textAndHistogram->setStretchFactor(0, 3);
    m_textAndHistogram->setStretchFactor(1, 2);

    auto* lower = new QHBoxLayout;
    lower->addLayout(buttons);
    lower->addWidget(m_textAndHistogram, 1);

    auto* central = new QWidget;
    auto* page = new QVBoxLayout(central);
    page->addLayout(topLine);
    page->addLayout(codeRow);
    page->addLayout(lower, 1);
    setCentralWidget(new ScrollingPage(central));
    setTabChain({m_load, m_reduce, m_save, m_clear, textBox()});
}

void frmLensor::connectControls()
{
    connectFileButtons(m_load, m_save);
    connect(m_reduce, &QPushButton::clicked, this, &frmLensor::reduceCipher);
    connect(m_clear, &QPushButton::clicked, this, &frmLensor::clearScreen);
    // Keeps the reducer's text in step with typing, so that Reduce Cipher and Save work on what
    // the box holds. The figures stay those of the last command.
    connect(textBox(), &ByteTextEdit::bytesEdited, this, [this] { m_reducer.editText(textBox()->bytes()); });
}

void frmLensor::loadFile()
{
    // Without a record nothing is touched, neither the text nor the undo history.
    if (const auto record = askForRecord(RecordFile::loadTextRecord))
        loadRecord(*record);
}

void frmLensor::loadRecord(const TextRecord& record)
{
    // The figures must be copied before load(), which overwrites the length and the histogram;
    // undo could not bring them back otherwise. The codes and the reduction value of an earlier
    // Reduce Cipher stay on show.
    const Reducer::Figures before = m_reducer.figures();
    m_reducer.load(record);
    showChange(before);
}

// A refused Reduce Cipher changes nothing, so it is no step of the undo.
void frmLensor::reduceCipher()
{
    const Reducer::Figures before = m_reducer.figures();
    const Reducer::Outcome outcome = m_reducer.reduce();
    const QString refusal = Reducer::refusalNote(outcome);
    if (!refusal.isEmpty()) {
        noteRefusal(refusal);
        return;
    }
    // Comes before the message, so the codes and the negative value are already on show when it
    // appears: a mean of 90 gives 90 - 98 = -8 and leaves the text as it is.
    showChange(before);
    if (outcome.result == Reducer::Result::NoNeedToAlter)
        dialogs().showMessage(Reducer::noNeedMessage());
}

void frmLensor::saveFile()
{
    askAndSaveRecord(m_reducer.record());
}

void frmLensor::clearScreen()
{
    const Reducer::Figures before = m_reducer.figures();
    // Empties the text, codes and histogram, but the loaded length and the reduction value keep
    // standing in their labels.
    m_reducer.clearScreen();
    showChange(before);
}

// Call this after the reducer has changed, with the figures copied before the change. The box
// takes the new text together with an undo item that holds the figures of both sides.
void frmLensor::showChange(const Reducer::Figures& before)
{
    // Undo and redo run this later, so it captures the window and gets the figures as an argument.
    // It restores no text, since Figures holds none.
    const auto restoreFigures = [this](const Reducer::Figures& figures) {
        m_reducer.restoreFigures(figures);
        showFigures();
    };
    textBox()->replaceBytes(m_reducer.text(),
                         StateUndoItem<Reducer::Figures>::between(before, m_reducer.figures(), restoreFigures));
    showFigures();
}

void frmLensor::showFigures()
{
    showCodes();
    showLength();
    showReductionValue();
    showHistogram();
}

void frmLensor::showCodes()
{
    const QList<int>& codes = m_reducer.codes();
    // The reducer holds either 32 codes or none; with none, each label is emptied, so no old code
    // stays behind.
    for (int i = 0; i < Reducer::kCodeCount; ++i)
        setValueText(m_codes[i], i < codes.size() ? QString::number(codes[i]) : QString());
}

void frmLensor::showLength()
{
    const auto length = m_reducer.loadedLength();
    // No length leaves the label blank, while loading an empty text shows 0.
    setValueText(m_length, length ? QString::number(*length) : QString());
}

void frmLensor::showHistogram()
{
    if (!m_histogram) {
        // With nothing to count yet, the library stays closed and the placeholder stays.
        if (m_reducer.histogram().isEmpty())
            return;
        m_histogramFactory = m_chartLibrary.instance<HistogramFactory>();
        // On failure the placeholder shows the reason. m_histogram stays null, so the next command
        // with counts tries again.
        if (!m_histogramFactory) {
            m_histogramPlace->setText(m_chartLibrary.errorString());
            return;
        }
        m_histogram = m_histogramFactory->createHistogram();
        m_histogram->setMinimumHeight(kHistogramHeight * 3 / 4);
        // Swapping the widgets can move the splitter's line, so the sizes are read before the swap
        // and put back after it.
        const QList<int> sizes = m_textAndHistogram->sizes();
        // replaceWidget gives the old widget back without a parent, so it has to be deleted here;
        // the splitter owns the new one.
        delete m_textAndHistogram->replaceWidget(m_textAndHistogram->indexOf(m_histogramPlace), m_histogram);
        m_histogramPlace = nullptr;
        m_textAndHistogram->setSizes(sizes);
    }
    // Also reached with an empty list, after Clear Screen or an undo, to empty a chart that is
    // already open.
    m_histogramFactory->showCounts(m_histogram, m_reducer.histogram());
}

void frmLensor::showReductionValue()
{
    const auto value = m_reducer.reductionValue();
    // A value of 0 or below is shown like any other; only a missing value leaves the label blank.
    setValueText(m_reductionValue, value ? QString::number(*value) : QString());
}
