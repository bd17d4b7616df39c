#include "ByteTextEdit.h"

#include "ByteText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace {

const QString kRefusedNote =
    QStringLiteral("A character without a code from 0 to 255 was not inserted.");

}

ByteTextEdit::ByteTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingBytes)
            emit bytesEdited();
    });
}

void ByteTextEdit::setBytes(const QByteArray& bytes)
{
    m_settingBytes = true;
    setPlainText(ByteText::toDisplay(bytes, ByteText::Box::MultiLine));
    m_settingBytes = false;
}

QByteArray ByteTextEdit::bytes() const
{
    // The raw text keeps a no-break space as it is; the plain text would not.
    return ByteText::fromDisplay(document()->toRawText(), ByteText::Box::MultiLine).value_or(QByteArray());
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

void ByteTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!typed.isEmpty() && withoutUnmappable(typed) != typed) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ByteTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const QString kept = withoutUnmappable(committed);
    if (kept == committed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

void ByteTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        insertPlainText(withoutUnmappable(source->text()));
}
