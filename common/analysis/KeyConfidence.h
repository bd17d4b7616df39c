// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CribPlace.h"
#include "EnglishModel.h"
#include "KeyLocks.h"
#include "KeyShape.h"
#include "PositionConfidence.h"
#include "ShiftSuggester.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// How sure the model is of each position of a key: the share of every key
// of the shape, weighed by how well it reads the message, that agrees with
// the key there (RingMarginals over the exact search with two characters
// of context, on the text that settles any key). Deterministic and
// synchronous, like the searches.
namespace KeyConfidence {

// The key's positions under a shape; a fixed position is certain.
QList<PositionConfidence> of(const EnglishModel& model, QByteArrayView text, const KeyShape& shape,
                             const QList<int>& key);

// A suggestion of Suggest Shifts, under the shape it was found under (a
// doubled key's, the padding's) with the locks it was asked under.
QList<PositionConfidence> ofSuggestion(const EnglishModel& model, const QByteArray& text,
                                       const ShiftSuggester::Suggestion& suggestion, const KeyLocks& locks = {});

// A place of Place Known Text: the positions the known text fixes are certain.
QList<PositionConfidence> ofPlace(const EnglishModel& model, const QByteArray& cipherText, const QByteArray& crib,
                                  const CribPlace& place, const KeyLocks& locks = {});

int sureCount(const QList<PositionConfidence>& positions);

// "55 of 57 positions sure; unsure: #12 (61%), #40 (74%)", positions counted from 1.
QString summary(const QList<PositionConfidence>& positions);

}
