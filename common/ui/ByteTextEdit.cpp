// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"

#include "ByteText.h"
#include "ByteTextAccessible.h"
#include "CommonEnds.h"

#include <QAbstractUndoItem>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

const QString kRefusedNote = ByteText::refusedCharacterNote();

// Breaking lines at word boundaries, the layout looks for the end of a word
// once for every line the word fills, so a word as long as the whole text
// (a ciphertext without blanks) takes time growing with the square of its
// length on every keystroke. A text holding a word this long breaks at any
// character; no line of a box holds that many characters.
constexpr qsizetype kLongestWordWrapped = 1000;

bool hasWordLongerThan(QStringView text, qsizetype limit)
{
    qsizetype length = 0;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const bool wordEnds = u == u' ' || u == u'\t' || u == u'\n' || u == QChar::ParagraphSeparator
            || u == QChar::LineSeparator;
        length = wordEnds ? 0 : length + 1;
        if (length > limit)
            return true;
    }
    return false;
}

QTextOption::WrapMode wrapModeFor(QStringView shown)
{
    return hasWordLongerThan(shown, kLongestWordWrapped) ? QTextOption::WrapAnywhere
                                                         : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Ends a command's step of the undo history. Typing just behind a text that
// the step inserted would otherwise join the step, and one Undo would take
// back both.
class StepEnd : public QAbstractUndoItem {
public:
    void undo() override { }
    void redo() override { }
};

// The wrap mode a step switched the box to, switched back and forth at the
// same point of the edit as the step itself did it.
class WrapModeSwitch : public QAbstractUndoItem {
public:
    WrapModeSwitch(QPlainTextEdit* box, QTextOption::WrapMode before, QTextOption::WrapMode after)
        : m_box(box), m_before(before), m_after(after)
    {
    }
    void undo() override { m_box->setWordWrapMode(m_before); }
    void redo() override { m_box->setWordWrapMode(m_after); }

private:
    QPlainTextEdit* m_box;
    QTextOption::WrapMode m_before;
    QTextOption::WrapMode m_after;
};

void endStep(QTextDocument* doc, std::unique_ptr<QAbstractUndoItem> alongside)
{
    if (!doc->isUndoRedoEnabled())
        return;
    doc->appendUndoItem(alongside ? alongside.release() : new StepEnd);
}

// Makes the box show `shown` (its text, "\n" for a line break) in one step
// of the undo history, with the state `alongside` when there is one. Only
// the part between what the two texts share at their start and at their end
// is replaced, so the step keeps no more than what changed. No step when
// neither changes. Returns where the replaced part now ends.
qsizetype editShownText(QPlainTextEdit* box, const QString& shown, std::unique_ptr<QAbstractUndoItem> alongside)
{
    QTextDocument* doc = box->document();
    QString target = shown;
    target.replace(u'\n', QChar::ParagraphSeparator);
    const QString current = doc->toRawText();
    if (current == target && !alongside)
        return target.size();
    const auto [prefix, suffix] = commonEnds(current, target);
    const QString inserted = target.mid(prefix, target.size() - prefix - suffix);
    const qsizetype removed = current.size() - prefix - suffix;
    const QTextOption::WrapMode before = box->wordWrapMode();
    const QTextOption::WrapMode after = wrapModeFor(shown);

    QTextCursor edit(doc);
    edit.beginEditBlock();
    if (before == after) {
        edit.setPosition(int(prefix));
        edit.insertText(inserted);
        edit.setPosition(int(prefix + inserted.size()));
        edit.setPosition(int(prefix + inserted.size() + removed), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    } else {
        // A new wrap mode lays the whole document out at once, and the edit
        // lays the changed paragraph out again: switched between taking the
        // old part out and putting the new one in, the first layout covers
        // only the ends the texts share, and Undo and Redo switch there too.
        edit.setPosition(int(prefix));
        edit.setPosition(int(prefix + removed), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        box->setWordWrapMode(after);
        if (doc->isUndoRedoEnabled())
            doc->appendUndoItem(new WrapModeSwitch(box, before, after));
        edit.insertText(inserted);
    }
    endStep(doc, std::move(alongside));
    edit.endEditBlock();
    return prefix + inserted.size();
}

}

ByteTextEdit::ByteTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    ByteTextAccessible::install();
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layOutFor(QString());
    connect(this, &QPlainTextEdit::textChanged, this, &ByteTextEdit::readEditedText);
    connect(document(), &QTextDocument::contentsChange, this, &ByteTextEdit::prepareLayout);
}

// The document has changed and its layout has not yet followed: however the
// text changed (a command, typing, undo), the wrap mode is set for the new
// text before it is laid out. An empty document keeps the mode it has, so
// that a text that replaces it all is not laid out once in each mode.
void ByteTextEdit::prepareLayout(int from, int, int charsAdded)
{
    // A paragraph's layout drops its shaped glyphs once it is laid out, so
    // the cursor and every repaint would shape the paragraph again; for a
    // paragraph of 65,535 characters that costs as much as the layout itself.
    QTextBlock block = document()->findBlock(from);
    while (block.isValid() && block.position() <= from + charsAdded) {
        block.layout()->setCacheEnabled(true);
        block = block.next();
    }
    if (!document()->isEmpty())
        layOutFor(document()->toRawText());
}

void ByteTextEdit::setBytes(const QByteArray& bytes)
{
    m_settingBytes = true;
    // Replacing a one-paragraph text by another one makes the plain-text
    // layout lay the new paragraph out twice at once; from two paragraphs it
    // lays it out once. A ciphertext of 65,535 characters is often one
    // paragraph, so this halves the cost of showing it.
    if (document()->blockCount() == 1)
        setPlainText(QStringLiteral("\n"));
    const QString shown = ByteText::toDisplay(bytes, ByteText::Box::MultiLine);
    layOutFor(shown);
    setPlainText(shown);
    m_bytes = bytes;
    m_settingBytes = false;
}

QByteArray ByteTextEdit::bytes() const
{
    return m_bytes;
}

void ByteTextEdit::replaceBytes(const QByteArray& bytes, std::unique_ptr<QAbstractUndoItem> alongside)
{
    const bool textChanges = bytes != m_bytes;
    if (!textChanges && !alongside)
        return;
    const QString shown = ByteText::toDisplay(bytes, ByteText::Box::MultiLine);
    m_settingBytes = true;
    editShownText(this, shown, std::move(alongside));
    m_bytes = bytes;
    m_settingBytes = false;
    if (textChanges)
        moveCursor(QTextCursor::Start);
}

void ByteTextEdit::showBytesAtChange(const QByteArray& bytes)
{
    if (bytes == m_bytes)
        return;
    m_settingBytes = true;
    const qsizetype changeEnd = editShownText(this, ByteText::toDisplay(bytes, ByteText::Box::MultiLine), nullptr);
    m_bytes = bytes;
    m_settingBytes = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(changeEnd));
    setTextCursor(cursor);
}

void ByteTextEdit::setOwnUndo(bool enabled)
{
    m_ownUndo = enabled;
    setUndoRedoEnabled(enabled);
}

void ByteTextEdit::readEditedText()
{
    if (m_settingBytes)
        return;
    // The raw text keeps a no-break space as it is; the plain text would not.
    const QString shown = document()->toRawText();
    auto edited = ByteText::fromDisplay(shown, ByteText::Box::MultiLine);
    if (!edited) {
        restoreBytes();
        emit characterRefused(kRefusedNote);
        return;
    }
    m_bytes = std::move(*edited);
    emit bytesEdited();
}

// The wrap mode, and whether glyphs are shaped, set for a text before it is
// laid out.
void ByteTextEdit::layOutFor(QStringView shown)
{
    const auto mode = wrapModeFor(shown);
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
    const auto strategy = m_shapingLeftOut ? QFont::PreferNoShaping : QFont::PreferDefault;
    if (font().styleStrategy() != strategy) {
        QFont shaped = font();
        shaped.setStyleStrategy(strategy);
        setFont(shaped);
    }
}

void ByteTextEdit::setShapingLeftOut(bool enabled)
{
    m_shapingLeftOut = enabled;
    layOutFor(document()->toRawText());
}

// The refused edit is the last step of the undo history: undoing it keeps
// the steps before it, where a refill would clear them, and it must not be
// redone. Where it had joined the typing just before it, the undo took that
// typing back too; an edit of its own puts it back.
void ByteTextEdit::restoreBytes()
{
    QTextDocument* doc = document();
    m_settingBytes = true;
    if (doc->isUndoAvailable()) {
        doc->undo();
        doc->clearUndoRedoStacks(QTextDocument::RedoStack);
    }
    editShownText(this, ByteText::toDisplay(m_bytes, ByteText::Box::MultiLine), nullptr);
    m_settingBytes = false;
}

bool ByteTextEdit::replaceLastByte(uchar code, std::unique_ptr<QAbstractUndoItem> alongside)
{
    // The last byte shows in the last character, together with the CR before
    // it when they pair as a line break; after the change it may pair with a
    // CR shown as the character before. So the last two characters are all
    // that can change.
    QTextDocument* doc = document();
    const int end = doc->characterCount() - 1; // the document's own final separator follows
    const int start = std::max(0, end - 2);
    QString oldTail;
    for (int position = start; position < end; ++position)
        oldTail += doc->characterAt(position);
    oldTail.replace(QChar::ParagraphSeparator, u'\n');
    QByteArray tailBytes = ByteText::fromDisplay(oldTail, ByteText::Box::MultiLine).value_or(QByteArray());
    if (tailBytes.isEmpty())
        return false;
    tailBytes.back() = char(code);
    const QString newTail = ByteText::toDisplay(tailBytes, ByteText::Box::MultiLine);

    qsizetype kept = 0;
    while (kept < oldTail.size() && kept < newTail.size() && oldTail[kept] == newTail[kept])
        ++kept;
    // Inserting behind the old characters before removing them carries a
    // cursor at the end along to the new end and leaves one before them.
    m_settingBytes = true;
    QTextCursor edit(doc);
    edit.beginEditBlock();
    edit.setPosition(end);
    edit.insertText(newTail.mid(kept));
    edit.setPosition(start + int(kept));
    edit.setPosition(end, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    endStep(doc, std::move(alongside));
    edit.endEditBlock();
    m_bytes.back() = char(code);
    m_settingBytes = false;
    return true;
}

QString ByteTextEdit::withoutUnmappable(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text) {
        if (ByteText::isMappable(ch, ByteText::Box::MultiLine))
            kept += ch;
    }
    if (kept.size() != text.size())
        emit characterRefused(kRefusedNote);
    return kept;
}

bool ByteTextEdit::event(QEvent* event)
{
    // Ignoring the override lets the window's shortcut take the key.
    if (!m_ownUndo && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void ByteTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!typed.isEmpty() && withoutUnmappable(typed) != typed) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Text from outside comes in as the box shows its codes: a lone CR, left
// raw, would end a paragraph, which reads back as CR LF.
void ByteTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const QString kept = withoutUnmappable(ByteText::withControlPictures(committed, ByteText::Box::MultiLine));
    if (kept == committed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

bool ByteTextEdit::replaceFromOutside(int start, int end, const QString& text)
{
    QString shown = ByteText::withControlPictures(text, ByteText::Box::MultiLine);
    if (!ByteText::fromDisplay(shown, ByteText::Box::MultiLine)) {
        emit characterRefused(kRefusedNote);
        return false;
    }
    // A CR left before its LF would end a paragraph of its own.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor edit(document());
    edit.beginEditBlock();
    edit.setPosition(start);
    edit.setPosition(end, QTextCursor::KeepAnchor);
    edit.insertText(shown);
    edit.endEditBlock();
    return true;
}

void ByteTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        insertPlainText(withoutUnmappable(ByteText::withControlPictures(source->text(), ByteText::Box::MultiLine)));
}

// The document's own plain text turns a no-break space (code 160) into a
// blank; the selection as shown keeps it.
QMimeData* ByteTextEdit::createMimeDataFromSelection() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}
