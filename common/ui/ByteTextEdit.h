// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPlainTextEdit>

// A multi-line box that holds a byte text exactly: CR LF shows as a line
// break, other control codes as their control pictures, and a character that
// has no code is refused instead of inserted. However such a character
// reaches the document, the edit is undone: the box never hands out a text
// it could not read.
class ByteTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ByteTextEdit(QWidget* parent = nullptr);

    void setBytes(const QByteArray& bytes);
    QByteArray bytes() const;
    // Gives the last byte a new code in place: the rest of the document, the
    // cursor and the scroll position stay. A CR LF at the end that loses its
    // LF shows as two control pictures, and a CR that gains one shows as a
    // line break. False, with nothing changed, when the box is empty.
    bool replaceLastByte(uchar code);

signals:
    // The user changed the text (typing, pasting, deleting, undo).
    void bytesEdited();
    void characterRefused(const QString& note);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString withoutUnmappable(const QString& text);
    void keepShapedText(int from, int charsRemoved, int charsAdded);
    void readEditedText();
    void restoreBytes();
    void wrapFor(QStringView shown);

    QByteArray m_bytes; // what the document shows, as of the last accepted change
    bool m_settingBytes = false;
};
