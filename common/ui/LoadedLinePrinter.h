// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinePrinter.h"
#include "PluginLibrary.h"

#include <memory>

// The real printer, from a library opened on the first Print: Qt's printing
// library and the print system behind it load only when a listing is printed.
class LoadedLinePrinter : public LinePrinter {
public:
    explicit LoadedLinePrinter(const QString& library = QStringLiteral("vexlore-print"));
    ~LoadedLinePrinter() override;

    // Why the library cannot be opened, or else the printer's own reason.
    QString unavailableReason() const override;
    void printLine(const QByteArray& line) override;
    void newPage() override;
    void endDocument() override;
    QString failureReason() const override;
    std::unique_ptr<LinePrinter> previewPrinter() override;
    std::unique_ptr<LinePrinter> pdfPrinter(const QString& path) override;

private:
    LinePrinter* printer() const;

    // Opened when first asked, which may be from the const unavailableReason().
    mutable PluginLibrary m_library;
    mutable std::unique_ptr<LinePrinter> m_printer;
};
