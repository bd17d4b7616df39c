// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// How one byte text became another: from a position on, the removed bytes
// gave way to the inserted ones. A keystroke keeps a byte or two; a command
// that changes most of the text keeps both whole texts, which share their
// bytes with the texts before and after, so it costs no copy.
class TextChange {
public:
    static TextChange between(const QByteArray& before, const QByteArray& after);

    bool isEmpty() const { return m_removed.isEmpty() && m_inserted.isEmpty(); }
    // Turns the text after the change into the text before it, and back.
    void undo(QByteArray& text) const;
    void redo(QByteArray& text) const;
    // Whether a change made in the text this one left lies next to or over
    // this one, so that both are one run of typing.
    bool meets(const TextChange& later) const;
    // Takes in such a change; false, with nothing changed, when the two lie
    // apart.
    bool absorb(const TextChange& later);

private:
    TextChange(qsizetype position, QByteArray removed, QByteArray inserted);
    static TextChange trimmed(qsizetype position, const QByteArray& before, const QByteArray& after);
    static void replace(QByteArray& text, qsizetype position, const QByteArray& old, const QByteArray& replacement);

    qsizetype m_position = 0;
    QByteArray m_removed;
    QByteArray m_inserted;
    // Where the bytes really changed, which is less than the span above when
    // the change keeps whole texts: its leftmost start, how much further
    // right it may lie as well, and the sizes of the bytes taken out and put
    // in there.
    qsizetype m_editStart = 0;
    qsizetype m_editSlide = 0;
    qsizetype m_editRemoved = 0;
    qsizetype m_editInserted = 0;
};
