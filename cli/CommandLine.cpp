// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Counted.h"
#include "DigitKey.h"

#include <QHash>
#include <QSet>

namespace CommandLine {
namespace {

// The longest run of transposition steps one command takes, the limit of the
// workbench's transposition count.
constexpr int kMostSteps = 32767;

struct CommandForm {
    QSet<QString> options;
    qsizetype fewestFiles;
    qsizetype mostFiles;
};

const QHash<QString, CommandForm>& commandForms()
{
    static const QHash<QString, CommandForm> forms = {
        {QStringLiteral("cipher"), {{"--key", "--double", "--text"}, 2, 2}},
        {QStringLiteral("decipher"), {{"--key", "--double", "--text"}, 2, 2}},
        {QStringLiteral("puzzle"), {{"--text"}, 2, 2}},
        {QStringLiteral("transpose"), {{"--code", "--decode", "--text"}, 2, 2}},
        {QStringLiteral("analyse"), {{"--json", "--lock"}, 1, -1}},
        {QStringLiteral("solve"), {{"--text", "--lock"}, 2, 2}},
        {QStringLiteral("convert"), {{"--to-text", "--from-text"}, 2, 2}},
    };
    return forms;
}

bool takesValue(const QString& option)
{
    return option == u"--key" || option == u"--code" || option == u"--decode" || option == u"--lock";
}

// --lock POS=DIGIT: the key's digit at key position POS, counted from 1.
QString applyLock(Invocation& invocation, const QString& value)
{
    const qsizetype equals = value.indexOf(u'=');
    bool number = false;
    const int position = equals < 0 ? 0 : value.left(equals).toInt(&number);
    const QString digit = equals < 0 ? QString() : value.mid(equals + 1);
    if (!number || position < 1 || position > DigitKey::kLongestPeriod || digit.size() != 1 || digit[0] < u'0'
        || digit[0] > u'9')
        return QStringLiteral("--lock takes POS=DIGIT, a key position from 1 to %1 and a digit from 0 to 9, not \"%2\"")
            .arg(DigitKey::kLongestPeriod)
            .arg(value);
    const int shift = digit[0].unicode() - u'0';
    if (invocation.locks.value(position - 1, shift) != shift)
        return QStringLiteral("--lock gives key position %1 two digits").arg(position);
    invocation.locks.insert(position - 1, shift);
    return QString();
}

// Sets one option; returns why it cannot be set, or the empty text.
QString applyOption(Invocation& invocation, const QString& option, const QString& value)
{
    if (option == u"--key") {
        invocation.key = value;
        invocation.keyGiven = true;
    } else if (option == u"--double") {
        invocation.doubleKey = true;
    } else if (option == u"--text") {
        invocation.textOutput = true;
    } else if (option == u"--json") {
        invocation.json = true;
    } else if (option == u"--lock") {
        return applyLock(invocation, value);
    } else if (option == u"--to-text" || option == u"--from-text") {
        if (invocation.conversion != Invocation::Conversion::None)
            return QStringLiteral("give one of --to-text and --from-text, not both");
        invocation.conversion = option == u"--to-text" ? Invocation::Conversion::ToText
                                                       : Invocation::Conversion::FromText;
    } else {
        if (invocation.transposing != Invocation::Transposing::None)
            return QStringLiteral("give one of --code and --decode, not both");
        bool number = false;
        const int steps = value.toInt(&number);
        if (!number || steps < 1 || steps > kMostSteps)
            return QStringLiteral("%1 takes a number of steps from 1 to %2, not \"%3\"").arg(option).arg(kMostSteps).arg(value);
        invocation.transposing = option == u"--code" ? Invocation::Transposing::Code : Invocation::Transposing::Decode;
        invocation.steps = steps;
    }
    return QString();
}

QString checkComplete(const Invocation& invocation, const CommandForm& form)
{
    const QString& command = invocation.command;
    if (form.options.contains(QStringLiteral("--key")) && !invocation.keyGiven)
        return QStringLiteral("%1 needs --key DIGITS").arg(command);
    if (command == u"transpose" && invocation.transposing == Invocation::Transposing::None)
        return QStringLiteral("transpose needs --code N or --decode N");
    if (command == u"convert" && invocation.conversion == Invocation::Conversion::None)
        return QStringLiteral("convert needs --to-text or --from-text");
    const qsizetype count = invocation.files.size();
    if (count < form.fewestFiles || (form.mostFiles >= 0 && count > form.mostFiles)) {
        const QString given = count == 0 ? QStringLiteral("none") : counted(count, "file", "files");
        if (form.mostFiles < 0)
            return QStringLiteral("%1 takes one input file or more (IN...), and was given none").arg(command);
        return QStringLiteral("%1 takes two files, an input and an output (IN OUT), and was given %2")
            .arg(command, given);
    }
    return QString();
}

// Help is asked for where an option may stand: not after "--", and not as the
// value of an option that takes one.
bool asksForHelp(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--")
            return false;
        if (argument == u"--help" || argument == u"-h")
            return true;
        if (takesValue(argument))
            ++i;
    }
    return false;
}

// An option where the command should stand: one of some command's, or none.
QString misplacedOption(const QString& argument)
{
    const QString option = argument.left(argument.indexOf(u'='));
    for (const CommandForm& form : commandForms()) {
        if (form.options.contains(option))
            return QStringLiteral("%1 goes after the command, as in \"vexlore COMMAND %1\"").arg(option);
    }
    return QStringLiteral("unknown option \"%1\"").arg(option);
}

Parsed usageError(const QString& reason)
{
    Parsed parsed;
    parsed.usageError = reason;
    return parsed;
}

}

Parsed parse(const QStringList& arguments)
{
    Parsed parsed;
    Invocation& invocation = parsed.invocation;
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given"));
    if (asksForHelp(arguments)) {
        invocation.help = true;
        return parsed;
    }
    if (arguments.first() == u"--version") {
        invocation.version = true;
        return parsed;
    }
    invocation.command = arguments.first();
    if (invocation.command.startsWith(u'-') && invocation.command != u"-")
        return usageError(misplacedOption(invocation.command));
    const auto form = commandForms().constFind(invocation.command);
    if (form == commandForms().constEnd())
        return usageError(QStringLiteral("unknown command \"%1\"").arg(invocation.command));
    QSet<QString> given;

    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
            invocation.files << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString option = equals < 0 ? argument : argument.left(equals);
        if (!form->options.contains(option))
            return usageError(QStringLiteral("%1 has no option \"%2\"").arg(invocation.command, option));
        // A second value would silently win over the first; --lock is the one
        // option that is given once for each key position it keeps.
        if (given.contains(option) && option != u"--lock")
            return usageError(QStringLiteral("%1 is given more than once").arg(option));
        given.insert(option);
        QString value;
        if (takesValue(option)) {
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return usageError(QStringLiteral("%1 needs a value").arg(option));
        } else if (equals >= 0) {
            return usageError(QStringLiteral("%1 takes no value").arg(option));
        }
        const QString problem = applyOption(invocation, option, value);
        if (!problem.isEmpty())
            return usageError(problem);
    }
    const QString incomplete = checkComplete(invocation, *form);
    if (!incomplete.isEmpty())
        return usageError(incomplete);
    return parsed;
}

QString helpText()
{
    return QStringLiteral(
        "Usage: vexlore COMMAND [OPTIONS] IN [OUT]\n"
        "Makes, breaks and converts digit-key ciphertexts in record files.\n"
        "\n"
        "Commands:\n"
        "  cipher --key DIGITS [--double] IN OUT     encipher as Tarvik does (pads to 64 characters)\n"
        "  decipher --key DIGITS [--double] IN OUT   decipher as Tarvik does\n"
        "  puzzle IN OUT                             encipher with a fresh random 16-digit key\n"
        "  transpose (--code N | --decode N) IN OUT  riffle the text N times, or undo N riffles\n"
        "  analyse [--json] [--lock POS=DIGIT]... IN...\n"
        "                                            rank the key periods, suggest the key, say\n"
        "                                            how sure each position is and show the\n"
        "                                            first line of the deciphered text\n"
        "  solve [--lock POS=DIGIT]... IN OUT        decipher with the best period and key\n"
        "  convert (--to-text | --from-text) IN OUT  record file to plain text, or back\n"
        "\n"
        "Options:\n"
        "  --key DIGITS   the key; its first 57 characters are used, none may be above \"9\"\n"
        "  --double       follow the key by its own reverse (at most 57 characters in all)\n"
        "  --text         write plain text (UTF-8, CR LF line breaks) instead of a record\n"
        "                 (cipher, decipher, puzzle, transpose, solve)\n"
        "  --json         print the analysis as JSON, with each key position's\n"
        "                 probability and its likeliest shifts\n"
        "  --lock POS=DIGIT  keep the key's digit DIGIT at key position POS (from 1)\n"
        "                 and suggest the rest under it; repeatable (analyse, solve)\n"
        "  -h, --help     print this help and exit\n"
        "  --version      print the version and exit\n"
        "\n"
        "IN is read as a record file of any of the suite's three shapes (plain text\n"
        "with convert --from-text); OUT is written as a record holding one text. A file\n"
        "named - is standard input or output; an IN that looks like plain text is read\n"
        "as a record all the same, with a warning. On any failure OUT is left as it was,\n"
        "except when writing fails in a folder that allows no temporary file.\n"
        "\n"
        "Exit status: 0 on success, 1 for unreadable or unsuitable input or a refused\n"
        "command, 2 for bad usage.\n");
}

QString versionText()
{
    return QStringLiteral("vexlore " VEXLORE_VERSION "\n");
}

}
