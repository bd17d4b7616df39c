// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTest>

// Messages as the cipher tool makes them from a plain text shorter than 64
// characters: padded with dots to 64 before enciphering.
inline QByteArray paddedAsTheCipherToolPads(const QByteArray& plain)
{
    return plain + QByteArray(64 - plain.size(), '.');
}

// The rows "plain" and "key" of a table of such messages.
inline void addPaddedMessageRows()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("34 characters, 4 digits") << QByteArray("Meet me at the old bridge at noon.") << QByteArray("2718");
    QTest::newRow("20 characters, 8 digits") << QByteArray("Send more men today.") << QByteArray("31415926");
    QTest::newRow("40 characters, 16 digits") << QByteArray("The ship leaves at dawn from the north q")
                                              << QByteArray("3129842765112398");
    QTest::newRow("20 characters, 16 digits") << QByteArray("Bring the red file. ") << QByteArray("9081726354453627");
}
