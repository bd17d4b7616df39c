// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times, in the cipher tool, the puzzle maker, the viewer and the corrector,
// each command that replaces the text, then Undo (Ctrl+Z) and Redo
// (Ctrl+Shift+Z) of it in the text box, on a text of 65,535 characters: from
// the click or key press to the window repainted, with the real windows on
// the offscreen platform. Each runs on a ciphertext of one paragraph and on
// one line without blanks, which the box can only break inside the word.
// Run by hand: bench_text_undo [repetitions]
//
// Two figures per run, wall clock and processor time (StepTiming); the goal
// is 16 ms, one frame.

#include "ByteTextEdit.h"
#include "RecordFile.h"
#include "RecordingPrinter.h"
#include "SampleTexts.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandomSource.h"
#include "StepTiming.h"
#include "TempFolder.h"
#include "UndoKeys.h"
#include "frmLensor.h"
#include "frmPuzzle.h"
#include "frmTarvik.h"
#include "frmTool3.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using StepTiming::Timing;

constexpr int kNameWidth = 34;

// Times the command, its Undo and its Redo, then undoes it untimed so that
// every run starts from the same text. The first run, not counted, fills the
// font and glyph caches.
bool reportCommand(QWidget& window, const char* name, const std::function<void()>& command, int repetitions)
{
    auto* box = window.findChild<ByteTextEdit*>(QStringLiteral("txtText"));
    const QByteArray start = box->bytes();
    QList<Timing> commands;
    QList<Timing> undos;
    QList<Timing> redos;
    for (int run = 0; run <= repetitions; ++run) {
        const Timing commandTiming = StepTiming::time(window, command);
        if (box->bytes() == start)
            qFatal("%s changed no text", name);
        const Timing undoTiming = StepTiming::time(window, [box] { UndoKeys::undo(box); });
        if (box->bytes() != start)
            qFatal("Undo of %s did not give the text back", name);
        const Timing redoTiming = StepTiming::time(window, [box] { UndoKeys::redo(box); });
        UndoKeys::undo(box);
        if (run == 0)
            continue;
        commands << commandTiming;
        undos << undoTiming;
        redos << redoTiming;
    }
    bool ok = StepTiming::printFigures(name, commands, kNameWidth);
    ok &= StepTiming::printFigures("  Undo (Ctrl+Z)", undos, kNameWidth);
    ok &= StepTiming::printFigures("  Redo (Ctrl+Shift+Z)", redos, kNameWidth);
    return ok;
}

// The refill of the box that the commands did before they became steps of
// its undo, which clears the undo history: the figure to compare with.
bool reportRefill(QWidget& window, const QByteArray& text, const QByteArray& other, int repetitions)
{
    auto* box = window.findChild<ByteTextEdit*>(QStringLiteral("txtText"));
    QList<Timing> refills;
    for (int run = 0; run <= repetitions; ++run) {
        const Timing timing = StepTiming::time(window, [&] { box->setBytes(run % 2 ? text : other); });
        if (run > 0)
            refills << timing;
    }
    box->setBytes(text);
    return StepTiming::printFigures("(refill of the box, for comparison)", refills, kNameWidth);
}

void click(QWidget& window, const char* name)
{
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button)
        qFatal("no button %s", name);
    button->click();
}

void loadText(QWidget& window, ScriptedDialogs& dialogs, const QString& path)
{
    dialogs.fileAnswers << path;
    click(window, "cmdLoad");
}

void show(QWidget& window)
{
    window.resize(1920, 1040);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
}

bool reportText(const char* title, const QByteArray& text, int repetitions)
{
    std::printf("\n%s\n", title);
    TempFolder folder;
    const QString textPath = folder.path(QStringLiteral("text.txt"));
    const QString otherPath = folder.path(QStringLiteral("other.txt"));
    QByteArray other = text;
    std::reverse(other.begin(), other.end());
    const QString reducedPath = folder.path(QStringLiteral("reduced.txt"));
    const QByteArray reduced = QByteArray(32, 'g') + text.mid(32);
    if (!RecordFile::save(textPath, TextRecord{text}).isEmpty()
        || !RecordFile::save(otherPath, TextRecord{other}).isEmpty()
        || !RecordFile::save(reducedPath, TextRecord{reduced}).isEmpty())
        qFatal("the texts were not saved");
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    ScriptedRandomSource random;
    bool ok = true;

    frmTarvik tarvik(dialogs, printer);
    show(tarvik);
    loadText(tarvik, dialogs, textPath);
    reportRefill(tarvik, text, other, repetitions);
    ok &= reportCommand(tarvik, "Tarvik Cipher", [&] {
        dialogs.promptAnswers = {QStringLiteral("3141592653589793")};
        click(tarvik, "cmdCipher");
    }, repetitions);
    ok &= reportCommand(tarvik, "Tarvik Erase Text", [&] { click(tarvik, "cmdErase"); }, repetitions);
    ok &= reportCommand(tarvik, "Tarvik Load", [&] { loadText(tarvik, dialogs, otherPath); }, repetitions);
    tarvik.hide();

    frmPuzzle puzzle(random, dialogs);
    show(puzzle);
    loadText(puzzle, dialogs, textPath);
    ok &= reportCommand(puzzle, "puzzle Cipher Text", [&] { click(puzzle, "cmdCipher"); }, repetitions);
    puzzle.hide();

    // Its first 32 codes are 103 and no code is below 11: Reduce Cipher lowers it by 5.
    frmLensor lensor(dialogs);
    show(lensor);
    loadText(lensor, dialogs, reducedPath);
    ok &= reportCommand(lensor, "Lensor Reduce Cipher", [&] { click(lensor, "cmdReducer"); }, repetitions);
    ok &= reportCommand(lensor, "Lensor Clear Screen", [&] { click(lensor, "cmdClear"); }, repetitions);
    lensor.hide();

    frmTool3 mendrel(dialogs);
    show(mendrel);
    loadText(mendrel, dialogs, textPath);
    ok &= reportCommand(mendrel, "Mendrel Plus", [&] { click(mendrel, "cmdPlus"); }, repetitions);
    ok &= reportCommand(mendrel, "Mendrel Load File", [&] { loadText(mendrel, dialogs, otherPath); }, repetitions);
    return ok;
}

// The box keeps every step of its undo history: what a long run of commands
// on the longest text costs in memory.
void reportHistoryMemory(const QByteArray& text, int commands)
{
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    frmTarvik tarvik(dialogs, printer);
    show(tarvik);
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("text.txt"));
    if (!RecordFile::save(path, TextRecord{text}).isEmpty())
        qFatal("the text was not saved");
    loadText(tarvik, dialogs, path);
    StepTiming::windowUpdated(tarvik);
    const qint64 before = StepTiming::residentKilobytes();
    for (int i = 0; i < commands; ++i) {
        dialogs.promptAnswers = {QStringLiteral("1")};
        click(tarvik, i % 2 ? "cmdDecipher" : "cmdCipher");
    }
    StepTiming::windowUpdated(tarvik);
    const qint64 after = StepTiming::residentKilobytes();
    if (tarvik.cipherTool().text() != text)
        qFatal("the Ciphers and Deciphers did not run");
    std::printf("\nMemory of the undo history: %d Ciphers and Deciphers of %lld characters in Tarvik add %.1f MB"
                " (%.0f KB each)\n",
                commands, qlonglong(text.size()), (after - before) / 1024.0, double(after - before) / commands);
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    StepTiming::printHeader(SampleTexts::kLength, repetitions, kNameWidth);
    bool ok = reportText("Ciphertext, one paragraph", SampleTexts::ciphertext(), repetitions);
    ok &= reportText("One line without blanks", SampleTexts::lineWithoutBlanks(), repetitions);
    reportHistoryMemory(SampleTexts::ciphertext(), 200);
    std::printf("%s\n", ok ? "every command, Undo and Redo within 16 ms of processor time"
                           : "some command, Undo or Redo took more than 16 ms of processor time");
    return ok ? 0 : 1;
}
