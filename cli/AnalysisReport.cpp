// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalysisReport.h"

#include "ByteText.h"
#include "DigitKey.h"
#include "KeyConfidence.h"

#include <QJsonArray>

namespace AnalysisReport {
namespace {


QList<PeriodScore> bestPeriods(const Solution& solution)
{
    return solution.ranking.first(std::min(kPeriodsShown, solution.ranking.size()));
}

// Each key position (from 1) with its shift's probability and its likeliest shifts.
QJsonArray positions(const Solution& solution)
{
    QJsonArray positions;
    for (qsizetype k = 0; k < solution.confidence.size(); ++k) {
        const PositionConfidence& position = solution.confidence[k];
        QJsonArray alternatives;
        for (qsizetype a = 0; a < std::min(kAlternativesShown, position.alternatives.size()); ++a)
            alternatives.append(QJsonObject{{"digit", position.alternatives[a].shift},
                                            {"probability", position.alternatives[a].probability}});
        positions.append(QJsonObject{{"position", int(k + 1)},
                                     {"digit", position.shift},
                                     {"probability", position.probability},
                                     {"sure", position.sure()},
                                     {"locked", position.locked},
                                     {"alternatives", alternatives}});
    }
    return positions;
}

}

QString firstLine(const QByteArray& plainText)
{
    qsizetype end = plainText.size();
    for (char lineEnd : {'\r', '\n'}) {
        const qsizetype at = plainText.indexOf(lineEnd);
        if (at >= 0)
            end = std::min(end, at);
    }
    return ByteText::toDisplay(plainText.left(end), ByteText::Box::SingleLine);
}

QByteArray text(const QString& name, const Solution& solution)
{
    QString report = QStringLiteral("%1\n  rank  period  bits  riffle steps  score\n").arg(name);
    int rank = 1;
    for (const PeriodScore& score : bestPeriods(solution)) {
        report += QStringLiteral("  %1  %2  %3  %4  %5\n")
                      .arg(rank++, 4)
                      .arg(score.period, 6)
                      .arg(score.period * DigitKey::kBitsPerKeyCharacter, 4)
                      .arg(score.decodeSteps, 12)
                      .arg(score.score, 5, 'f', 3);
    }
    report += QStringLiteral("  key: %1\n").arg(QString::fromLatin1(solution.key));
    if (!solution.confidence.isEmpty())
        report += QStringLiteral("  sure: %1\n").arg(KeyConfidence::summary(solution.confidence));
    if (solution.refusal.isEmpty())
        report += QStringLiteral("  first line: %1\n").arg(firstLine(solution.plainText));
    else
        report += QStringLiteral("  no deciphered text: %1\n").arg(solution.refusal);
    return report.toUtf8();
}

QJsonObject json(const QString& name, const Solution& solution)
{
    QJsonArray periods;
    for (const PeriodScore& score : bestPeriods(solution)) {
        periods.append(QJsonObject{{"period", score.period},
                                   {"bits", score.period * DigitKey::kBitsPerKeyCharacter},
                                   {"riffleSteps", score.decodeSteps},
                                   {"score", score.score}});
    }
    QJsonObject report{{"file", name},
                       {"periods", periods},
                       {"key", QString::fromLatin1(solution.key)},
                       {"positions", positions(solution)}};
    if (solution.refusal.isEmpty())
        report.insert("firstLine", firstLine(solution.plainText));
    else
        report.insert("refusal", solution.refusal);
    return report;
}

}
