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
// Two figures per run: the wall-clock time, and the processor time of the
// window's thread, which leaves out the time other programs on a busy
// machine take from it. The goal is 16 ms, one frame.

#include "ByteTextEdit.h"
#include "DigitKey.h"
#include "RecordFile.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandomSource.h"
#include "TempFolder.h"
#include "frmLensor.h"
#include "frmPuzzle.h"
#include "frmTarvik.h"
#include "frmTool3.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr qsizetype kTextLength = 65535;
constexpr double kGoalMilliseconds = 16.0;

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Prose-like lines of about 70 characters, enciphered with a 16-digit key:
// the line breaks turn into other control codes, so the ciphertext is one
// paragraph with a blank only here and there.
QByteArray ciphertext()
{
    const QByteArray words[] = {"the", "cipher", "at", "noon", "river", "and", "a", "ledger", "bridge", "wait"};
    QByteArray plain;
    int line = 0;
    for (int i = 0; plain.size() < kTextLength; ++i) {
        const QByteArray& word = words[(i * 7 + i / 3) % 10];
        plain += word;
        line += int(word.size()) + 1;
        plain += line > 70 ? "\r\n" : " ";
        line = line > 70 ? 0 : line;
    }
    plain.truncate(kTextLength);
    return DigitKey::encipher(plain, DigitKey::shiftValues("3141592653589793")).text;
}

QByteArray lineWithoutBlanks()
{
    QByteArray line(kTextLength, Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"[i % 62];
    return line;
}

struct Timing {
    double wall;
    double cpu;
};

// Runs a step and whatever it leaves for the event loop: layout requests and
// the repaint of what changed, without waiting for the platform's frame timer.
class StepTimer {
public:
    explicit StepTimer(QWidget& window) : m_window(window) { }

    void windowUpdated()
    {
        QCoreApplication::sendPostedEvents();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &update);
        QCoreApplication::sendPostedEvents();
    }

    Timing time(const std::function<void()>& step)
    {
        windowUpdated();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMilliseconds();
        step();
        windowUpdated();
        return {timer.nsecsElapsed() / 1e6, threadCpuMilliseconds() - cpuStart};
    }

private:
    QWidget& m_window;
};

// The median and the slowest of each figure, and whether the slowest
// processor time is within the goal.
bool printFigures(const char* name, QList<Timing> timings)
{
    QList<double> walls;
    QList<double> cpus;
    for (const Timing& timing : timings) {
        walls << timing.wall;
        cpus << timing.cpu;
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    const bool ok = cpus.last() <= kGoalMilliseconds;
    std::printf("%-34s %8.2f %8.2f %8.2f %8.2f   %s\n", name, walls[walls.size() / 2], walls.last(),
                cpus[cpus.size() / 2], cpus.last(), ok ? "ok" : "OVER");
    return ok;
}

// Times the command, its Undo and its Redo, then undoes it untimed so that
// every run starts from the same text. The first run, not counted, fills the
// font and glyph caches.
bool reportCommand(QWidget& window, const char* name, const std::function<void()>& command, int repetitions)
{
    auto* box = window.findChild<ByteTextEdit*>(QStringLiteral("txtText"));
    StepTimer timer(window);
    const QByteArray start = box->bytes();
    QList<Timing> commands;
    QList<Timing> undos;
    QList<Timing> redos;
    for (int run = 0; run <= repetitions; ++run) {
        const Timing commandTiming = timer.time(command);
        if (box->bytes() == start)
            qFatal("%s changed no text", name);
        const Timing undoTiming = timer.time([box] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); });
        if (box->bytes() != start)
            qFatal("Undo of %s did not give the text back", name);
        const Timing redoTiming =
            timer.time([box] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); });
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        if (run == 0)
            continue;
        commands << commandTiming;
        undos << undoTiming;
        redos << redoTiming;
    }
    bool ok = printFigures(name, commands);
    ok &= printFigures("  Undo (Ctrl+Z)", undos);
    ok &= printFigures("  Redo (Ctrl+Shift+Z)", redos);
    return ok;
}

// The refill of the box that the commands did before they became steps of
// its undo, which clears the undo history: the figure to compare with.
bool reportRefill(QWidget& window, const QByteArray& text, const QByteArray& other, int repetitions)
{
    auto* box = window.findChild<ByteTextEdit*>(QStringLiteral("txtText"));
    StepTimer timer(window);
    QList<Timing> refills;
    for (int run = 0; run <= repetitions; ++run) {
        const Timing timing = timer.time([&] { box->setBytes(run % 2 ? text : other); });
        if (run > 0)
            refills << timing;
    }
    box->setBytes(text);
    return printFigures("(refill of the box, for comparison)", refills);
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

qint64 residentKilobytes()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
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
    StepTimer(tarvik).windowUpdated();
    const qint64 before = residentKilobytes();
    for (int i = 0; i < commands; ++i) {
        dialogs.promptAnswers = {QStringLiteral("1")};
        click(tarvik, i % 2 ? "cmdDecipher" : "cmdCipher");
    }
    StepTimer(tarvik).windowUpdated();
    const qint64 after = residentKilobytes();
    if (tarvik.cipherTool().text() != text)
        qFatal("the Ciphers and Deciphers did not run");
    std::printf("\nMemory of the undo history: %d Ciphers and Deciphers of %lld characters in Tarvik add %.1f MB"
                " (%.0f KB each)\n",
                commands, qlonglong(text.size()), (after - before) / 1024.0, double(after - before) / commands);
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    std::printf("%lld characters, %d runs each, milliseconds from key press or click to window updated"
                " (load average %s)\n",
                qlonglong(kTextLength), repetitions, loadAverage().constData());
    std::printf("%-34s %17s %17s\n", "", "wall clock", "processor");
    std::printf("%-34s %8s %8s %8s %8s\n", "command", "median", "slowest", "median", "slowest");
    bool ok = reportText("Ciphertext, one paragraph", ciphertext(), repetitions);
    ok &= reportText("One line without blanks", lineWithoutBlanks(), repetitions);
    reportHistoryMemory(ciphertext(), 200);
    std::printf("%s\n", ok ? "every command, Undo and Redo within 16 ms of processor time"
                           : "some command, Undo or Redo took more than 16 ms of processor time");
    return ok ? 0 : 1;
}
