// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Subcommands.h"

#include "AnalysisReport.h"
#include "CipherSolver.h"
#include "DigitKey.h"
#include "CipherTool.h"
#include "ParallelWork.h"
#include "PlainText.h"
#include "PlainTextFile.h"
#include "PlainTextSigns.h"
#include "PuzzleMaker.h"
#include "RandomSource.h"
#include "Records.h"
#include "StandardStreams.h"
#include "Transposition.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace Subcommands {
namespace {

using Input = RecordFile::Loaded<QByteArray>;

// Reading goes on by the record rule; the warning only tells the user that
// the text is probably not what the input means.
QString plainTextWarning(const QString& name, PlainTextSigns::Sign sign)
{
    // The empty text means no warning; readMessage stores it in the note, and analyse skips empty
    // notes.
    if (sign == PlainTextSigns::Sign::None)
        return QString();
    const QString why = sign == PlainTextSigns::Sign::LengthPastEnd
                            ? QStringLiteral("holds fewer characters than its length field claims")
                            : QStringLiteral("reads as plain text from its first byte to its last");
    return QStringLiteral("warning: %1 %2: it is probably not a record file, and was read as one. "
                          "For plain text, use convert --from-text first.")
        .arg(StandardStreams::shownInput(name), why);
}

// The message of a record of any shape: every shape begins with it. An input
// that looks like plain text carries a warning in its note.
Input readMessage(const QString& name)
{
    Input input = StandardStreams::read(name, Records::kMaxRecordSize);
    if (input.ok()) {
        // The sign is taken from the raw record bytes, so this must come before the next line
        // replaces them with the decoded message, which no longer has the length field.
        input.note = plainTextWarning(name, PlainTextSigns::ofRecordBytes(input.record));
        input.record = Records::decodeTextRecord(input.record).message;
    }
    return input;
}

// As Import Text in the programs: a file larger than any text is refused
// whole, not cut short.
Input readPlainText(const QString& name)
{
    // Asking for one byte more than the limit makes an oversized file visible: a file of exactly
    // the limit gives that many bytes and passes, while any larger one gives the limit plus one
    // and is refused below.
    Input input = StandardStreams::read(name, PlainTextFile::kMaxFileSize + 1);
    if (!input.ok())
        return input;
    if (input.record.size() > PlainTextFile::kMaxFileSize)
        return {QByteArray(),
                QStringLiteral("Could not import %1: it is larger than %L2 bytes.")
                    .arg(StandardStreams::shownInput(name))
                    .arg(PlainTextFile::kMaxFileSize),
                QString()};
    const PlainText::Imported imported = PlainText::fromFileBytes(input.record);
    if (!imported.ok())
        return {QByteArray(),
                QStringLiteral("Could not import %1: %2").arg(StandardStreams::shownInput(name), imported.refusal),
                QString()};
    return {imported.text, QString(), QString()};
}

// Names the input in front of a reason that came from a model. Failures from reading already name
// it and are passed on without this.
QString refusalOf(const QString& input, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(StandardStreams::shownInput(input), reason);
}

// Convert has no --text: its direction says what it writes.
QString tooLongForRecord(const Invocation& invocation, qsizetype length)
{
    const QString remedy = invocation.command == u"convert" ? QStringLiteral("nothing was written.")
                                                             : QStringLiteral("write it with --text instead.");
    return QStringLiteral("%1: the result has %L2 characters, and a record holds at most %L3; %4")
        .arg(StandardStreams::shownOutput(invocation.output()))
        .arg(length)
        .arg(Records::kMaxTextLength)
        .arg(remedy);
}

// The common last step of the commands that write OUT. The length limit belongs to the record
// format alone, so a text file may hold a longer result; a text of exactly kMaxTextLength still
// fits a record.
Outcome written(const Invocation& invocation, const QByteArray& text, bool asText)
{
    if (!asText && text.size() > Records::kMaxTextLength)
        return Outcome::refused(tooLongForRecord(invocation, text.size()));
    Outcome outcome;
    outcome.output = asText ? PlainText::toFileBytes(text) : Records::encode(TextRecord{text});
    return outcome;
}

// Serves both cipher and decipher. The key is checked before the tool gets the message, so a bad
// key is reported even when the message would be refused as well.
Outcome cipher(const Invocation& invocation, const QByteArray& message)
{
    const std::optional<QByteArray> key = CipherTool::keyOf(invocation.key, invocation.doubleKey);
    if (!key)
        return Outcome::refused(QStringLiteral("the key \"%1\" has a character above \"9\" among its first %2; "
                                               "nothing was done.")
                                    .arg(invocation.key)
                                    .arg(DigitKey::kLongestPeriod));
    CipherTool tool;
    // The tool works on its own text: the message is put in first, the command changes it there,
    // and text() is read only after an empty refusal.
    tool.editText(message);
    const QString refusal = invocation.command == u"cipher" ? tool.cipher(*key) : tool.decipher(*key);
    if (!refusal.isEmpty())
        return Outcome::refused(refusalOf(invocation.input(), refusal));
    return written(invocation, tool.text(), invocation.textOutput);
}

Outcome puzzle(const Invocation& invocation, const QByteArray& message)
{
    // The random source is declared before the maker that is given it, so it is destroyed after
    // the maker.
    SystemRandomSource random;
    PuzzleMaker maker(random);
    maker.editText(message);
    const QString refusal = maker.cipherText();
    if (!refusal.isEmpty())
        return Outcome::refused(refusalOf(invocation.input(), refusal));
    return written(invocation, maker.text(), invocation.textOutput);
}

// The text is taken by value because it is the working copy: each step transforms the result of
// the step before. With 0 steps the message is written as it came.
Outcome transpose(const Invocation& invocation, QByteArray text)
{
    // Only Code selects coding; any other value decodes.
    const bool coding = invocation.transposing == Invocation::Transposing::Code;
    for (int step = 0; step < invocation.steps; ++step)
        text = coding ? Transposition::code(text) : Transposition::decode(text);
    return written(invocation, text, invocation.textOutput);
}

// Finds the key from the message alone, helped by the locked key positions, and writes the plain
// text for the best solution together with a one-line report on it.
Outcome solve(const Invocation& invocation, const QByteArray& message)
{
    const Solution solution = CipherSolver::solve(message, ShiftSuggester::defaultLimits(), invocation.locks);
    if (!solution.refusal.isEmpty())
        return Outcome::refused(refusalOf(invocation.input(), solution.refusal));
    Outcome outcome = written(invocation, solution.plainText, invocation.textOutput);
    // The report is added whatever written() returned, so a result refused for its length would
    // still tell the user the key. A period of 5, for example, is shown as 5 * 8 = 40 bits.
    outcome.report = QStringLiteral("period %1 (%2 bits), riffle steps %3, key %4\n")
                         .arg(solution.period)
                         .arg(solution.period * DigitKey::kBitsPerKeyCharacter)
                         .arg(solution.decodeSteps)
                         .arg(QString::fromLatin1(solution.key))
                         .toUtf8();
    return outcome;
}

// The direction fixes the output form, so --text plays no part: FromText writes a record, and any
// other value writes text. Only the reading of a record can bring a warning.
Outcome convert(const Invocation& invocation)
{
    if (invocation.conversion == Invocation::Conversion::FromText) {
        const Input input = readPlainText(invocation.input());
        if (!input.ok())
            return Outcome::refused(input.error);
        return written(invocation, input.record, false);
    }
    const Input input = readMessage(invocation.input());
    if (!input.ok())
        return Outcome::refused(input.error);
    Outcome outcome = written(invocation, input.record, true);
    outcome.warning = input.note;
    return outcome;
}

// Every file is analysed even when one of them fails; the failures are
// reported at the end, one line each, after the others' reports.
Outcome analyse(const Invocation& invocation)
{
    Outcome outcome;
    QJsonArray reports;
    QStringList errors;
    // The files are read in turn and analysed on every core, each on its own;
    // the reports keep the order of the files.
    QStringList warnings;
    // inputs, solutions and invocation.files share one index, so a failed input keeps its place
    // here instead of being left out.
    std::vector<Input> inputs;
    for (const QString& name : invocation.files)
        inputs.push_back(readMessage(name));
    // Sized before the parallel work starts: each call writes only its own element and the vector
    // never grows, so no lock is needed. An input that failed keeps a default Solution.
    std::vector<Solution> solutions(inputs.size());
    forEachInParallel(int(inputs.size()), [&](int k) {
        if (inputs[k].ok())
            solutions[k] = CipherSolver::solve(inputs[k].record, ShiftSuggester::defaultLimits(), invocation.locks);
    });
    // Results are collected in file order on this thread, since the lists and the report are
    // shared and the order in which analyses finish is not fixed.
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const QString& name = invocation.files[qsizetype(k)];
        const Input& input = inputs[k];
        const Solution& solution = solutions[k];
        if (!input.note.isEmpty())
            warnings << input.note;
        // A failed input is tested first because its Solution was never filled. For a readable
        // one, an empty ranking is what counts as failure, and the refusal gives the reason.
        if (!input.ok() || solution.ranking.isEmpty()) {
            errors << (input.ok() ? refusalOf(name, solution.refusal) : input.error);
            continue;
        }
        if (invocation.json)
            reports.append(AnalysisReport::json(name, solution));
        else
            outcome.report += AnalysisReport::text(name, solution);
    }
    // One input gives one object, or nothing when it fails; several give an
    // array of those that were analysed.
    if (invocation.json && invocation.files.size() > 1)
        outcome.report = QJsonDocument(reports).toJson(QJsonDocument::Indented);
    else if (invocation.json && !reports.isEmpty())
        outcome.report = QJsonDocument(reports.first().toObject()).toJson(QJsonDocument::Indented);
    // One line per warning, as printError in main splits the text at line breaks and puts the
    // tool's name before each line.
    outcome.warning = warnings.join(u'\n');
    if (!errors.isEmpty()) {
        // The status is set without touching the report: with three files of which one fails, the
        // two good reports are still printed and the exit status is 1.
        outcome.status = Outcome::Refused;
        outcome.error = errors.join(u'\n');
    }
    return outcome;
}

// Picks the command for a message already read. The last line takes whatever is left, so a new
// command needs its own test above it or it would be run as solve.
Outcome runOnMessage(const Invocation& invocation, const QByteArray& message)
{
    const QString& command = invocation.command;
    if (command == u"cipher" || command == u"decipher")
        return cipher(invocation, message);
    if (command == u"puzzle")
        return puzzle(invocation, message);
    if (command == u"transpose")
        return transpose(invocation, message);
    return solve(invocation, message);
}

}

// analyse and convert read their own input, the one because it takes many files, the other because
// its input may be plain text. The remaining commands share the reading below.
Outcome run(const Invocation& invocation)
{
    const QString& command = invocation.command;
    if (command == u"analyse")
        return analyse(invocation);
    if (command == u"convert")
        return convert(invocation);
    const Input input = readMessage(invocation.input());
    if (!input.ok())
        return Outcome::refused(input.error);
    Outcome outcome = runOnMessage(invocation, input.record);
    // Set last because runOnMessage returns a fresh Outcome. A refused command carries the warning
    // too, which may explain the refusal.
    outcome.warning = input.note;
    return outcome;
}

}
