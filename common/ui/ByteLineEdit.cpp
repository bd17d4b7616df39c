// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"

#include "ByteText.h"
#include "Records.h"
#include "WindowShortcuts.h"

#include <QKeyEvent>
#include <QValidator>

namespace {

const QString kRefusedNote = ByteText::refusedCharacterNote();

class ByteTextValidator : public QValidator {
public:
    explicit ByteTextValidator(ByteLineEdit* box) : QValidator(box), m_box(box) { }

    // A pasted control code would show as a blank; it shows as its picture,
    // which stands for the same code.
    State validate(QString& input, int&) const override
    {
        input = ByteText::withControlPictures(input, ByteText::Box::SingleLine);
        if (ByteText::fromDisplay(input, ByteText::Box::SingleLine))
            return Acceptable;
        emit m_box->characterRefused(kRefusedNote);
        return Invalid;
    }

private:
    ByteLineEdit* m_box;
};

}

ByteLineEdit::ByteLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // The longest text a record holds, not the box's own limit of 32,767.
    setMaxLength(int(Records::kMaxTextLength));
    setValidator(new ByteTextValidator(this));
    connect(this, &QLineEdit::textEdited, this, &ByteLineEdit::bytesEdited);
    connect(this, &QLineEdit::textChanged, this, &ByteLineEdit::guardText);
}

// A text set in the box, rather than typed or pasted, passes no validator: a
// screen reader's edit sets the whole text. It gets the same check here.
void ByteLineEdit::guardText(const QString& text)
{
    const QString shown = ByteText::withControlPictures(text, ByteText::Box::SingleLine);
    if (!ByteText::fromDisplay(shown, ByteText::Box::SingleLine)) {
        setText(m_accepted);
        emit characterRefused(kRefusedNote);
        return;
    }
    m_accepted = shown;
    if (shown != text) {
        const int cursor = cursorPosition();
        setText(shown);
        setCursorPosition(cursor);
    }
}

void ByteLineEdit::setBytes(const QByteArray& bytes)
{
    setText(ByteText::toDisplay(bytes, ByteText::Box::SingleLine));
}

QByteArray ByteLineEdit::bytes() const
{
    return ByteText::fromDisplay(text(), ByteText::Box::SingleLine).value_or(QByteArray());
}

// A line box takes some keys with Ctrl for editing (Ctrl+E goes to the end
// of the line on this desktop); a menu entry of the window comes first.
bool ByteLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isWindowShortcut(this, *static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}
