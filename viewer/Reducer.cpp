#include "Reducer.h"

#include "Numbers.h"

namespace {

QList<int> leadingCodes(const QByteArray& text)
{
    QList<int> codes;
    codes.reserve(Reducer::kCodeCount);
    for (int i = 0; i < Reducer::kCodeCount; ++i)
        codes.append(uchar(text[i]));
    return codes;
}

int reductionValueOf(const QList<int>& codes)
{
    int sum = 0;
    for (int code : codes)
        sum += code;
    const double excess = double(sum) / Reducer::kCodeCount - Reducer::kTargetMean;
    return int(Numbers::roundHalfEven(excess));
}

// The 0-based index of the first character whose code is below the value, or -1.
qsizetype firstCodeBelow(const QByteArray& text, int value)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (uchar(text[i]) < value)
            return i;
    }
    return -1;
}

}

const QString& Reducer::noNeedMessage()
{
    static const QString message = QStringLiteral("No Need to Alter!");
    return message;
}

QString Reducer::refusalNote(const Outcome& outcome)
{
    switch (outcome.result) {
    case Result::TooShort:
        return QStringLiteral("Reduce Cipher needs at least %1 characters and the text has %L2; nothing was changed.")
            .arg(kCodeCount)
            .arg(outcome.length);
    case Result::CodeBelowZero:
        return QStringLiteral("Lowering by %1 would take character %L2 (code %3) below 0; nothing was changed.")
            .arg(outcome.value)
            .arg(outcome.position)
            .arg(outcome.code);
    case Result::Reduced:
    case Result::NoNeedToAlter:
        break;
    }
    return QString();
}

Reducer::Outcome Reducer::reduce()
{
    Outcome outcome;
    outcome.length = m_text.size();
    if (m_text.size() < kCodeCount) {
        outcome.result = Result::TooShort;
        return outcome;
    }
    const QList<int> codes = leadingCodes(m_text);
    outcome.value = reductionValueOf(codes);
    if (const qsizetype below = firstCodeBelow(m_text, outcome.value); below >= 0) {
        outcome.result = Result::CodeBelowZero;
        outcome.position = below + 1;
        outcome.code = uchar(m_text[below]);
        return outcome;
    }
    m_codes = codes;
    m_reductionValue = outcome.value;
    if (outcome.value < 0) {
        outcome.result = Result::NoNeedToAlter;
        return outcome;
    }
    for (char& ch : m_text)
        ch = char(uchar(ch) - outcome.value);
    return outcome;
}

void Reducer::clearScreen()
{
    m_codes.clear();
    m_text.clear();
}

void Reducer::load(const TextRecord& record)
{
    m_text = record.message;
    m_loadedLength = m_text.size();
}
