// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConfidenceMarks.h"

#include "Workbench.h"

#include <QLabel>
#include <QVariant>

namespace {

enum class Shown { Nothing, Sure, Unsure };

constexpr const char* kShownProperty = "confidenceShown";

QString percent(double probability)
{
    return QStringLiteral("%1%").arg(qRound(probability * 100));
}

// The other shifts worth a look, likeliest first.
QString alternativesText(const PositionConfidence& position)
{
    QStringList others;
    for (const ShiftChance& chance : position.alternatives) {
        if (chance.shift != position.shift && others.size() < 3)
            others << QStringLiteral("%1 (%2)").arg(chance.shift).arg(percent(chance.probability));
    }
    return others.join(QStringLiteral(", "));
}

void showOn(QLabel* label, int position, Shown shown, const PositionConfidence& confidence)
{
    const QString counter = QStringLiteral("Shift counter %1").arg(position);
    const QString tip = QStringLiteral("Shift counter of key position %1: the net shift of its slots.").arg(position);
    if (shown == Shown::Nothing) {
        label->setStyleSheet(QString());
        label->setAccessibleDescription(counter);
        label->setToolTip(tip);
        return;
    }
    const QString how = shown == Shown::Unsure ? QStringLiteral("unsure") : QStringLiteral("sure");
    label->setStyleSheet(shown == Shown::Unsure ? QStringLiteral("QLabel { background-color: #ffc857; }") : QString());
    label->setAccessibleDescription(QStringLiteral("%1, %2: %3").arg(counter, how, percent(confidence.probability)));
    label->setToolTip(QStringLiteral("%1\nThe analysis is %2 of shift %3 here: %4. Others: %5.")
                          .arg(tip, how)
                          .arg(confidence.shift)
                          .arg(percent(confidence.probability), alternativesText(confidence)));
}

}

void ConfidenceMarks::show(const QList<PositionConfidence>& confidence, const QList<int>& counters)
{
    m_confidence = confidence;
    m_counters = counters;
}

void ConfidenceMarks::mark(const QList<QLabel*>& labels, int firstPosition, const Workbench& workbench) const
{
    for (int index = 0; index < labels.size(); ++index) {
        const int position = firstPosition + index;
        const bool known = position <= m_confidence.size() && position <= m_counters.size()
                           && workbench.counter(position) == m_counters[position - 1];
        const Shown shown = !known ? Shown::Nothing
                                   : (m_confidence[position - 1].sure() ? Shown::Sure : Shown::Unsure);
        QLabel* label = labels[index];
        if (label->property(kShownProperty).toInt() == int(shown))
            continue;
        label->setProperty(kShownProperty, int(shown));
        showOn(label, position, shown, known ? m_confidence[position - 1] : PositionConfidence{});
    }
}
