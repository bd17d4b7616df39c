// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Reducer.h"

#include "Numbers.h"

#include <algorithm>

namespace {

// The codes of the first 32 characters, or of all of them in a shorter text.
QList<int> leadingCodes(const QByteArray& text)
{
    const qsizetype count = std::min<qsizetype>(text.size(), Reducer::kCodeCount);
    QList<int> codes;
    codes.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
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

QList<qsizetype> codeCounts(const QByteArray& text)
{
    QList<qsizetype> counts(Reducer::kCodeRange, 0);
    for (char ch : text)
        ++counts[uchar(ch)];
    return counts;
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
        return QStringLiteral("Reduce Cipher needs at least %1 characters and the text has %L2; the text was not changed.")
            .arg(kCodeCount)
            .arg(outcome.length);
    case Result::CodeBelowZero:
        return QStringLiteral("Lowering by %1 would take character %L2 (code %3) below 0; the text was not changed.")
            .arg(outcome.value)
            .arg(outcome.position)
            .arg(outcome.code);
    case Result::Reduced:
    case Result::NoNeedToAlter:
        break;
    }
    return QString();
}

// A refusal changes nothing at all, the figures shown included: its note
// tells the user why, with the value and the character that stood in the way.
Reducer::Outcome Reducer::reduce()
{
    Outcome outcome;
    outcome.length = m_text.size();
    if (m_text.size() < kCodeCount) {
        // No value can be worked out from fewer than 32 codes.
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
    if (outcome.value < 0)
        outcome.result = Result::NoNeedToAlter;
    else
        lowerText(outcome.value);
    m_histogram = codeCounts(m_text);
    return outcome;
}

void Reducer::lowerText(int value)
{
    for (char& ch : m_text)
        ch = char(uchar(ch) - value);
}

void Reducer::clearScreen()
{
    m_codes.clear();
    m_text.clear();
    m_histogram.clear();
}

void Reducer::restoreFigures(const Figures& figures)
{
    m_codes = figures.codes;
    m_loadedLength = figures.loadedLength;
    m_reductionValue = figures.reductionValue;
    m_histogram = figures.histogram;
}

void Reducer::load(const TextRecord& record)
{
    m_text = record.message;
    m_loadedLength = m_text.size();
    m_histogram = codeCounts(m_text);
}
