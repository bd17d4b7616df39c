// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinePrinter.h"

#include <QList>

// A printer that keeps what it is sent: pages of lines, and whether the
// document was ended.
class RecordingPrinter : public LinePrinter {
public:
    QString unavailable; // what unavailableReason() answers
    QString failure;     // what failureReason() answers
    QList<QList<QByteArray>> pages{{}};
    int documentsEnded = 0;

    QString unavailableReason() const override { return unavailable; }
    void printLine(const QByteArray& line) override;
    void newPage() override;
    void endDocument() override;
    QString failureReason() const override { return failure; }
};
