// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CipherSolver.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// How vexlore analyse shows a solution: the best five key periods with their
// riffle steps, the suggested key, and the first line of the deciphered text.
namespace AnalysisReport {

constexpr qsizetype kPeriodsShown = 5;

QByteArray text(const QString& name, const Solution& solution);
QJsonObject json(const QString& name, const Solution& solution);

// The deciphered text up to its first line break, as a one-line box shows it.
QString firstLine(const QByteArray& plainText);

}
