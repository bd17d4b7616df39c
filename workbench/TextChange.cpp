// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextChange.h"

#include "CommonEnds.h"

#include <algorithm>

namespace {

// How many bytes two texts share at their beginning when their common end is
// taken first: the leftmost place where the edit between them could lie.
qsizetype leftmostHead(const QByteArray& before, const QByteArray& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype tail = 0;
    while (tail < shorter && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    qsizetype head = 0;
    while (head < shorter - tail && before[head] == after[head])
        ++head;
    return head;
}

}

TextChange::TextChange(qsizetype position, QByteArray removed, QByteArray inserted)
    : m_position(position)
    , m_removed(std::move(removed))
    , m_inserted(std::move(inserted))
    , m_editStart(position)
    , m_editRemoved(m_removed.size())
    , m_editInserted(m_inserted.size())
{
}

TextChange TextChange::between(const QByteArray& before, const QByteArray& after)
{
    TextChange change = trimmed(0, before, after);
    // Keeping the changed part of most of a text would copy nearly all of it;
    // the whole texts cost nothing more than the workbench holds anyway.
    if (change.m_removed.size() + change.m_inserted.size() > (before.size() + after.size()) / 2) {
        TextChange whole(0, before, after);
        whole.m_editStart = change.m_editStart;
        whole.m_editSlide = change.m_editSlide;
        whole.m_editRemoved = change.m_editRemoved;
        whole.m_editInserted = change.m_editInserted;
        return whole;
    }
    return change;
}

// The part of the two texts between their common beginning and end. Next to
// equal bytes one edit fits several places ("J" typed just before a "J" or
// just after it, a line break before another one); the part kept spans them
// all, so that typing which goes on from any of them joins the run.
TextChange TextChange::trimmed(qsizetype position, const QByteArray& before, const QByteArray& after)
{
    const auto [head, tail] = commonEnds(before, after);
    if (head + tail == before.size() && head + tail == after.size())
        return TextChange(position + head, QByteArray(), QByteArray());
    const qsizetype leftHead = leftmostHead(before, after);
    TextChange change(position + leftHead, before.mid(leftHead, before.size() - leftHead - tail),
                      after.mid(leftHead, after.size() - leftHead - tail));
    change.m_editSlide = head - leftHead;
    change.m_editRemoved = before.size() - head - tail;
    change.m_editInserted = after.size() - head - tail;
    return change;
}

void TextChange::undo(QByteArray& text) const
{
    replace(text, m_position, m_inserted, m_removed);
}

void TextChange::redo(QByteArray& text) const
{
    replace(text, m_position, m_removed, m_inserted);
}

void TextChange::replace(QByteArray& text, qsizetype position, const QByteArray& old, const QByteArray& replacement)
{
    if (position == 0 && old.size() == text.size())
        text = replacement;
    else
        text.replace(position, old.size(), replacement);
}

// Both changes are spans of the text between them: this one's inserted bytes
// and the later one's removed bytes. They join when the bytes they really
// changed meet; then the union of the spans holds every byte of that text
// that either change touched, so it can be rebuilt and turned into the text
// before this change and the one after the later.
bool TextChange::meets(const TextChange& later) const
{
    return later.m_editStart <= m_editStart + m_editSlide + m_editInserted
           && later.m_editStart + later.m_editSlide + later.m_editRemoved >= m_editStart;
}

bool TextChange::absorb(const TextChange& later)
{
    if (!meets(later))
        return false;
    const qsizetype ownEnd = m_position + m_inserted.size();
    const qsizetype laterEnd = later.m_position + later.m_removed.size();
    const qsizetype start = std::min(m_position, later.m_position);
    QByteArray between(std::max(ownEnd, laterEnd) - start, '\0');
    std::copy(m_inserted.begin(), m_inserted.end(), between.begin() + (m_position - start));
    std::copy(later.m_removed.begin(), later.m_removed.end(), between.begin() + (later.m_position - start));
    QByteArray before = between;
    before.replace(m_position - start, m_inserted.size(), m_removed);
    QByteArray after = between;
    after.replace(later.m_position - start, later.m_removed.size(), later.m_inserted);
    *this = trimmed(start, before, after);
    return true;
}
