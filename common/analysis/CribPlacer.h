// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CribPlace.h"
#include "EnglishModel.h"
#include "KeyLocks.h"
#include "KeyShape.h"
#include "WorkBudget.h"

#include <QByteArray>
#include <QList>

#include <vector>

// Places a known word or phrase of the plain text (a crib) in a digit-key
// ciphertext. At each position and key period the crib fixes the shifts of
// the key positions it covers; a place counts only where every shift is 0 to
// 9, two characters of one key position agree, and no shift lowers another
// character of its position below code 0. The key of each place is then
// searched with those shifts fixed, and the places are ranked by how well
// the message reads, less log 10 for each key digit the crib left free (so
// that a multiple of the right period, with more digits to fit, does not win
// by fitting the text more closely). The crib is looked for in the whole
// message; keys and scores read its first 4,096 characters, which settle the
// key under every period. Periods and places are worked on every core.
class CribPlacer {
public:
    // Place Known Text sums up no budget of work (it ranks a bounded number
    // of places), but a cancelled placing ends soon with no places.
    explicit CribPlacer(const EnglishModel& model = EnglishModel::standard(), SearchLimits limits = {});

    // The best places under the given periods, best first, at most count.
    // Under the locks' period a place keeps the locked shifts (one whose
    // known text contradicts a lock does not count); other periods ignore them.
    QList<CribPlace> place(const QByteArray& cipherText, const QByteArray& crib, const QList<int>& periods,
                           int count, const KeyLocks& locks = {}) const;

private:
    // A place where the crib fits under a period: the shape it gives, the
    // free key with its shifts put in, and how well the message reads with
    // that key (less the free digits' cost).
    struct Fit {
        qsizetype position = 0;
        KeyShape shape;
        QList<int> shifts;
        double score = 0;
    };

    std::vector<Fit> fitsOfPeriod(const QByteArray& cipherText, const QByteArray& scored, const QByteArray& crib,
                                  int period, const KeyLocks& locks) const;
    std::vector<Fit> bestFits(const QByteArray& cipherText, const QByteArray& scored, const QByteArray& crib,
                              const QList<int>& periods, const KeyLocks& locks) const;
    void complete(const QByteArray& scored, Fit& fit) const;
    void deepen(const QByteArray& scored, Fit& fit, const QList<QList<int>>& freeStarts) const;

    const EnglishModel& m_model;
    SearchLimits m_limits;
};
