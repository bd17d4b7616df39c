// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusSummary.h"

#include "KeyAnalysis.h"
#include "KeyConfidence.h"

#include <QFontMetrics>
#include <QStatusBar>

namespace {

// The bar draws its message between small margins and left of the size grip.
constexpr int kBarMargins = 40;

QString joined(const QString& summary, const QString& note)
{
    return note.isEmpty() ? summary : summary.isEmpty() ? note : summary + u' ' + note;
}

}

StatusSummary::StatusSummary(QStatusBar& bar) : QObject(&bar), m_bar(bar)
{
    connect(&bar, &QStatusBar::messageChanged, this, &StatusSummary::messageChanged);
}

QString StatusSummary::fitted(const QList<PositionConfidence>& confidence, const QString& note)
{
    m_whole = joined(KeyAnalysis::confidenceSummary(confidence), note);
    m_shown = m_whole;
    const qsizetype unsure = confidence.size() - KeyConfidence::sureCount(confidence);
    for (qsizetype shown = unsure; !fits(m_shown) && shown > 0; --shown)
        m_shown = joined(KeyAnalysis::confidenceSummary(confidence, shown - 1), note);
    // The bar tells of no change when it is shown the text it shows already,
    // while the whole list behind it may differ.
    if (m_bar.currentMessage() == m_shown)
        messageChanged(m_shown);
    return m_shown;
}

bool StatusSummary::fits(const QString& text) const
{
    return QFontMetrics(m_bar.font()).horizontalAdvance(text) <= m_bar.width() - kBarMargins;
}

void StatusSummary::messageChanged(const QString& message)
{
    const bool summary = !message.isEmpty() && message == m_shown;
    m_bar.setToolTip(summary ? m_whole : QString());
    m_bar.setAccessibleDescription(summary ? m_whole : QString());
}
