// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CipherSolver.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// How vexlore analyse shows a solution: the best five key periods with their
// riffle steps, the suggested key and how sure each of its positions is, and
// the first line of the deciphered text.
namespace AnalysisReport {

constexpr qsizetype kPeriodsShown = 5;
// The likeliest shifts of each key position in the JSON report.
constexpr qsizetype kAlternativesShown = 3;

QByteArray text(const QString& name, const Solution& solution);
QJsonObject json(const QString& name, const Solution& solution);

// The deciphered text up to its first line break, as a one-line box shows it.
QString firstLine(const QByteArray& plainText);

}
