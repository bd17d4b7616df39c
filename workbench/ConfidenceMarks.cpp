// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConfidenceMarks.h"

#include "CounterLabel.h"
#include "Workbench.h"

#include <QVariant>

namespace {

// Keeps the confidences of the last analysis beside the counter values it set, and turns them into
// the marks, tooltip and accessible description of the counter labels. ConfidenceMarks::show only
// stores the two lists; the labels follow at the next call of mark. There a position's confidence
// counts while its live counter still equals the stored one, so a moved counter loses its verdict
// but keeps its lock text. A number stored on the label as a property lets mark pass over labels
// whose state is unchanged.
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
        // The position's own shift is named elsewhere in the tooltip, so it is left out here and
        // does not use up one of the three places.
        if (chance.shift != position.shift && others.size() < 3)
            others << QStringLiteral("%1 (%2)").arg(chance.shift).arg(percent(chance.probability));
    }
    return others.join(QStringLiteral(", "));
}

// What a counter tells of its lock: ", locked at shift 3".
QString lockText(int lockedShift)
{
    return lockedShift >= 0 ? QStringLiteral(", locked at shift %1").arg(lockedShift) : QString();
}

void showOn(CounterLabel* label, int position, Shown shown, int lockedShift, const PositionConfidence& confidence)
{
    const QString counter = QStringLiteral("Shift counter %1").arg(position);
    const QString tip = QStringLiteral("Shift counter of key position %1: the net shift of its slots.").arg(position);
    const QString locked = lockText(lockedShift);
    const QString lockTip = lockedShift >= 0 ? QStringLiteral("\nLocked at shift %1: Suggest Shifts and Place Known "
                                                              "Text keep it.")
                                                   .arg(lockedShift)
                                             : QString();
    label->setMarks(shown == Shown::Unsure, lockedShift >= 0);
    // Without a verdict the confidence argument is just a default value, so this branch must
    // return before it is read.
    if (shown == Shown::Nothing) {
        label->setAccessibleDescription(counter + locked);
        label->setToolTip(tip + lockTip);
        return;
    }
    const QString how = shown == Shown::Unsure ? QStringLiteral("unsure") : QStringLiteral("sure");
    // One arg call fills the four places together, so the percent sign in the probability is not
    // read as a place marker.
    label->setAccessibleDescription(
        QStringLiteral("%1, %2: %3%4").arg(counter, how, percent(confidence.probability), locked));
    label->setToolTip(QStringLiteral("%1\nThe analysis is %2 of shift %3 here: %4. Others: %5.%6")
                          .arg(tip, how)
                          .arg(confidence.shift)
                          .arg(percent(confidence.probability), alternativesText(confidence), lockTip));
}

}

void ConfidenceMarks::show(const QList<PositionConfidence>& confidence, const QList<int>& counters)
{
    m_confidence = confidence;
    m_counters = counters;
}

void ConfidenceMarks::mark(const QList<CounterLabel*>& labels, int firstPosition, const Workbench& workbench) const
{
    for (int index = 0; index < labels.size(); ++index) {
        const int position = firstPosition + index;
        // Positions count from 1 and the lists from 0. Both sizes are tested before the index is
        // used, and after clear() no position is known.
        const bool known = position <= m_confidence.size() && position <= m_counters.size()
                           && workbench.counter(position) == m_counters[position - 1];
        const Shown shown = !known ? Shown::Nothing
                                   : (m_confidence[position - 1].sure() ? Shown::Sure : Shown::Unsure);
        const int lockedShift = workbench.lockedShift(position);
        // What the label shows, as one number: the mark and the lock.
        const int state = int(shown) * 16 + lockedShift + 1;
        CounterLabel* label = labels[index];
        // Unsure with a lock at shift 3 gives 2 * 16 + 3 + 1 = 36. A label without the property
        // reads as 0.
        if (label->property(kShownProperty).toInt() == state)
            continue;
        label->setProperty(kShownProperty, state);
        showOn(label, position, shown, lockedShift, known ? m_confidence[position - 1] : PositionConfidence{});
    }
}
