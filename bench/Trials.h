// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bench.h"

// The trials of one held-out kind, and the tables that run trials of their own.
void runTrials(Bench& bench, const Options& options, KindFigures& figures);
void runCribTrials(Bench& bench, const Options& options, KindFigures& figures);
void runDoubledTrials(Bench& bench, const Options& options, KindFigures& figures);
void printRiffles(Bench& bench, const Options& options);
void printLongTexts(Bench& bench);
void printSuggestTimes(Bench& bench);
void printCribTimes(Bench& bench);
// The period trials alone, at perPosition characters per key position (at
// least 64 characters); each miss is told on standard error.
Tally periodsOnly(Bench& bench, const Options& options, int perPosition);
Tally keysOnly(Bench& bench, const Options& options, int perPosition, const ShiftSuggester& suggester);
