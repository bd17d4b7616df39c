// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinePrinter.h"

#include <QList>

class QPainter;
class QPrinter;

// Prints a listing on the default printer in a fixed-pitch font, sized so
// that the longest line and the fullest page fit.
class QtLinePrinter : public LinePrinter {
public:
    QString unavailableReason() const override;
    void printLine(const QByteArray& line) override;
    void newPage() override;
    void endDocument() override;
    QString failureReason() const override { return m_failure; }

private:
    void paintPages(QPrinter& printer, QPainter& painter) const;

    QList<QList<QByteArray>> m_pages{{}};
    QString m_failure;
};
