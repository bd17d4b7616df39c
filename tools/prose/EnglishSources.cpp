// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnglishSources.h"

#include "CodePage.h"
#include "QuotationFilter.h"
#include "TypedProse.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

namespace EnglishSources {
namespace {

// Longest line wordsInLines builds, blanks counted and CR LF not; only a single longer word goes
// past it.
constexpr int wordListLine = 72;

// Runs longer than this many characters are kept when seen at least
// leastCount times: every run of up to 5 is kept, of the longest only those
// seen twice or more (bench/results.md weighs the model's size against its
// accuracy; tools/model-entropy measures the choice).
constexpr int shortestPruned = 5;
constexpr std::uint32_t leastCount = 2;

// The suffix alone decides whether gzip unpacks the file. Success leaves *error untouched, and an
// earlier message is never cleared, so callers pass in an empty string and test it after the call.
QByteArray fileBytes(const QString& path, QString* error)
{
    if (path.endsWith(QLatin1String(".gz")) || path.endsWith(QLatin1String(".dz"))) {
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
        // The wait has no time limit, and it also fails when gzip cannot be started. The unpacked
        // text gathers in the process's buffer until it is read below.
        if (!gzip.waitForFinished(-1) || gzip.exitCode() != 0) {
            *error = QStringLiteral("%1: cannot be unpacked with gzip").arg(path);
            return {};
        }
        return gzip.readAllStandardOutput();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    return file.readAll();
}

// Text in UTF-8 with characters outside ASCII becomes the suite's code
// page; characters the page lacks are left out.
QByteArray inCodePage(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Bytes that are not valid UTF-8 are kept as they are, taken to be in a single-byte encoding
    // already.
    if (decoder.hasError())
        return bytes;
    QByteArray result;
    result.reserve(bytes.size());
    for (QChar ch : text) {
        if (const auto code = CodePage::codeOfChar(ch))
            result.append(char(*code));
    }
    return result;
}

// Dictionary entries carry markup no one types: source tags on lines of
// their own ("[1913 Webster]"), pronunciations between backslashes and
// braces around cross-references.
QByteArray withoutDictionaryMarkup(const QByteArray& bytes)
{
    // Latin-1 maps each byte to the character of the same number and back, so the expressions can
    // run over code page text without changing any byte they leave in.
    QString text = QString::fromLatin1(bytes);
    // Only the tag goes, not its line break: the empty line left behind becomes a paragraph break
    // in TypedProse::typed. A bracket within a sentence stays.
    static const QRegularExpression tagLine(QStringLiteral("^[ \\t]*\\[[^\\]\\n]*\\][ \\t]*$"),
                                            QRegularExpression::MultilineOption);
    // Neither end may lie on another line, so a lone backslash cannot swallow the text after it.
    static const QRegularExpression pronunciation(QStringLiteral("\\\\[^\\\\\\n]*\\\\"));
    // The word inside stays: "{Abacus}" becomes "Abacus".
    static const QRegularExpression braces(QStringLiteral("[{}]"));
    text.remove(tagLine).remove(pronunciation).remove(braces);
    return text.toLatin1();
}

// Joins the words, in the order of the list, into lines ended by CR LF. The separator is put
// before a word, not after it, so neither a line nor the result ends in one. This text does not
// pass through TypedProse::typed, so it has to be in typed form here.
QByteArray wordsInLines(const QByteArray& list)
{
    QByteArray result;
    qsizetype lineStart = 0;
    for (const QByteArray& word : list.split('\n')) {
        if (word.isEmpty())
            continue;
        if (result.size() > lineStart) {
            // The blank is not in the sum: with 66 characters on the line, a word of 5 gives 71
            // and fills the line to 72 with its blank, while a word of 6 gives 72 and starts a new
            // line.
            if (result.size() - lineStart + word.size() >= wordListLine) {
                result.append("\r\n");
                lineStart = result.size();
            } else {
                result.append(' ');
            }
        }
        result.append(word);
    }
    return result;
}

}

// A kind is left out of a model as a whole, so texts that resemble each other belong in one kind.
// The paths matter to read as well, which takes ".dict.dz" for a dictionary with markup.
QList<Kind> kinds()
{
    const QString licences = QStringLiteral("/usr/share/common-licenses/");
    const QString charters = QStringLiteral("/usr/share/doc/debian/");
    return {
        {QStringLiteral("dictionary with quotations"), {QStringLiteral("/usr/share/dictd/gcide.dict.dz")}},
        {QStringLiteral("satirical dictionary"), {QStringLiteral("/usr/share/dictd/devil.dict.dz")}},
        {QStringLiteral("hacker lore"), {QStringLiteral("/usr/share/dictd/jargon.dict.dz")}},
        {QStringLiteral("manuals and FAQ"),
         {QStringLiteral("/usr/share/debian-reference/debian-reference.en.txt.gz"),
          QStringLiteral("/usr/share/doc/debian/FAQ/debian-faq.en.txt.gz"),
          QStringLiteral("/usr/share/developers-reference/developers-reference.txt.gz")}},
        {QStringLiteral("licences and charters"),
         {licences + QStringLiteral("GPL-3"), licences + QStringLiteral("GPL-2"), licences + QStringLiteral("LGPL-2.1"),
          licences + QStringLiteral("GFDL-1.3"), licences + QStringLiteral("Apache-2.0"),
          licences + QStringLiteral("MPL-2.0"), licences + QStringLiteral("Artistic"),
          licences + QStringLiteral("CC0-1.0"), licences + QStringLiteral("BSD"),
          charters + QStringLiteral("constitution.txt.gz"), charters + QStringLiteral("social-contract.txt.gz")}},
    };
}

// read knows a word list by its folder, /usr/share/dict/; a list from elsewhere would be handled
// as prose.
QStringList wordLists()
{
    return {QStringLiteral("/usr/share/dict/american-english-huge")};
}

QStringList otherEnglish()
{
    QStringList paths;
    const QString lore = QStringLiteral("/usr/share/crawl/dat/descript/");
    for (const char* name : {"ability", "backgrounds", "branches", "cards", "clouds", "commands", "features", "gods",
                             "hints", "items", "monsters", "mutations", "quotes", "skills", "species", "spells",
                             "status", "tutorial", "unident", "unrand"})
        paths += lore + QLatin1String(name) + QLatin1String(".txt");
    return paths;
}

CharacterCounts countsInEveryModel(QString* error)
{
    // The filter needs the texts of all kinds, whichever kind a model leaves out, so the result is
    // the same for each model.
    QList<QByteArray> measured;
    for (const Kind& kind : kinds()) {
        for (const QString& path : kind.paths) {
            measured += read(path, error);
            if (!error->isEmpty())
                return {};
        }
    }
    const QuotationFilter filter(measured);
    // The filter holds hashes only, so the texts can go before the counting starts.
    measured.clear();
    // A failure here is caught by the check in the loop below, as *error stays set.
    CharacterCounts counts = countsOf(wordLists(), error);
    for (const QString& path : otherEnglish()) {
        const QByteArray bytes = fileBytes(path, error);
        if (!error->isEmpty())
            return {};
        // The filter has to come before typed, which would drop a separator line such as "%%%%" as
        // a rule and run the pieces together.
        counts.add(TypedProse::typed(filter.piecesQuotingNone(inCodePage(bytes))));
    }
    return counts;
}

QByteArray read(const QString& path, QString* error)
{
    // A message left by an earlier file also gives an empty result, so a caller may read several
    // files and test *error once at the end.
    const QByteArray bytes = fileBytes(path, error);
    if (!error->isEmpty())
        return {};
    if (path.startsWith(QLatin1String("/usr/share/dict/")))
        return wordsInLines(inCodePage(bytes));
    // Markup is taken out first, so that typed closes the gaps it leaves.
    if (path.endsWith(QLatin1String(".dict.dz")))
        return TypedProse::typed(withoutDictionaryMarkup(inCodePage(bytes)));
    return TypedProse::typed(inCodePage(bytes));
}

// Stops at the first file that fails and gives empty counts, not those of the files before it.
CharacterCounts countsOf(const QStringList& paths, QString* error)
{
    CharacterCounts counts;
    for (const QString& path : paths) {
        const QByteArray text = read(path, error);
        if (!error->isEmpty())
            return {};
        counts.add(text);
    }
    return counts;
}

// Call this once, after all counts are added: a run of 6 seen once in each of two texts has count
// 2 and stays, but would be lost if each text were pruned before the sum.
void pruneForModel(CharacterCounts& counts)
{
    counts.prune(shortestPruned, leastCount);
}

namespace {

QString commandOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

}

QByteArray provenance(QString* error)
{
    QStringList paths = wordLists() + otherEnglish();
    for (const Kind& kind : kinds())
        paths += kind.paths;
    // Sorted, so that regrouping the kinds does not change the note.
    paths.sort();
    QByteArray note = "# Input files of english-model.counts: path, Debian package, its version, SHA-256 of the file\n";
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return {};
        }
        // dpkg-query -S prints "package: path", or "package:architecture: path"; the part before
        // the first colon is the name in both.
        const QString package = commandOutput(QStringLiteral("dpkg-query"), {QStringLiteral("-S"), path}).section(QLatin1Char(':'), 0, 0);
        // No shell is involved, so ${Version} reaches dpkg-query as written.
        const QString version = commandOutput(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Version}"), package});
        // The sum is of the file as stored, still compressed, so it can be compared with
        // sha256sum.
        const QByteArray sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        note += QStringLiteral("%1 %2 %3 ").arg(path, package, version).toUtf8() + sum + '\n';
    }
    return note;
}

}
