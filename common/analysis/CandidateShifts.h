// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"

#include <QByteArrayView>

#include <vector>

// For each key position of a period, the shifts (0 to 9) whose single-code
// score over the position's characters lies within margin (natural-log
// units) of the position's best; the others are too unlikely to matter.
std::vector<std::vector<int>> candidateShifts(const EnglishModel& model, QByteArrayView text, int period, float margin);

// The same for a key whose positions share unknowns: the characters of key
// position p count towards unknown unknownOf[p], one of `count`.
std::vector<std::vector<int>> candidateShifts(const EnglishModel& model, QByteArrayView text,
                                              const std::vector<int>& unknownOf, int count, float margin);
