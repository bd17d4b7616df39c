// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextAccessible.h"

#include "ByteTextEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QAccessibleInterface* byteTextFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ByteTextEdit") && object && object->isWidgetType())
        return new ByteTextAccessible(static_cast<ByteTextEdit*>(object));
    return nullptr;
}

}

ByteTextAccessible::ByteTextAccessible(ByteTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) { }

void ByteTextAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(byteTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ByteTextEdit* ByteTextAccessible::box() const
{
    return static_cast<ByteTextEdit*>(widget());
}

void* ByteTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ByteTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

QString ByteTextAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->toPlainText();
    return QAccessibleWidget::text(type);
}

void ByteTextAccessible::setText(QAccessible::Text type, const QString& text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    replaceText(0, characterCount(), text);
}

void ByteTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = box()->textCursor();
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int ByteTextAccessible::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void ByteTextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ByteTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void ByteTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
    cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int ByteTextAccessible::cursorPosition() const
{
    return box()->textCursor().position();
}

void ByteTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    box()->setTextCursor(cursor);
}

QString ByteTextAccessible::text(int startOffset, int endOffset) const
{
    QTextCursor cursor(box()->document());
    cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
    cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int ByteTextAccessible::characterCount() const
{
    return box()->document()->characterCount() - 1; // the document's own final separator
}

QRect ByteTextAccessible::characterRect(int offset) const
{
    QTextCursor cursor(box()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    const QRect start = box()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect end = box()->cursorRect(cursor);
    QRect rect = start;
    if (end.top() == start.top() && end.left() > start.left())
        rect.setRight(end.left());
    return QRect(box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ByteTextAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
}

void ByteTextAccessible::scrollToSubstring(int startIndex, int)
{
    setCursorPosition(startIndex);
    box()->ensureCursorVisible();
}

QString ByteTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = offset < 0 || offset > characterCount() ? 0 : characterCount();
    return QString();
}

void ByteTextAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void ByteTextAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void ByteTextAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (box()->isReadOnly())
        return;
    const int end = std::clamp(endOffset, 0, characterCount());
    box()->replaceFromOutside(std::clamp(startOffset, 0, end), end, text);
}
