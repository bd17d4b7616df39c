// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PositionConfidence.h"

#include <QList>
#include <QObject>
#include <QString>

class QStatusBar;

// The status bar's summary of a key's confidence, which on a short key is
// short but on a long one may list more unsure positions than the bar has
// room for: the bar shows the first ones that fit and "and 12 more.", and
// while it shows them its tooltip and accessible description hold the whole
// summary.
class StatusSummary : public QObject {
    Q_OBJECT

public:
    explicit StatusSummary(QStatusBar& bar);

    // The text for the bar: the summary of the confidence, then the note.
    QString fitted(const QList<PositionConfidence>& confidence, const QString& note);

private:
    void messageChanged(const QString& message);
    bool fits(const QString& text) const;

    QStatusBar& m_bar;
    QString m_shown;
    QString m_whole;
};
