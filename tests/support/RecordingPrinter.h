// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinePrinter.h"

#include <QList>
#include <functional>

// A printer that keeps what it is sent: pages of lines, and whether the
// document was ended. What goes to its preview and its PDF files is kept
// too, one entry per ended document.
class RecordingPrinter : public LinePrinter {
public:
    using Pages = QList<QList<QByteArray>>;
    struct PdfFile {
        QString path;
        Pages pages;
    };

    QString unavailable; // what unavailableReason() answers
    QString failure;     // what failureReason() answers
    Pages pages{{}};
    int documentsEnded = 0;

    QList<Pages> previews;
    QList<PdfFile> pdfFiles;
    QString pdfFailure;          // what a PDF printer's failureReason() answers
    bool otherOutputs = true;    // false: no preview or PDF, as without the printing library
    // Where preview and PDF go instead of being kept, such as the real
    // printing library's printer.
    LinePrinter* elsewhere = nullptr;

    QString unavailableReason() const override { return unavailable; }
    void printLine(const QByteArray& line) override;
    void newPage() override;
    void endDocument() override;
    QString failureReason() const override { return failure; }
    std::unique_ptr<LinePrinter> previewPrinter() override;
    std::unique_ptr<LinePrinter> pdfPrinter(const QString& path) override;

private:
    // Called with the pages of each document it ends.
    std::function<void(const Pages&)> m_ended;
};
