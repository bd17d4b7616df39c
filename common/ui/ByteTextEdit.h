// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPlainTextEdit>
#include <memory>

class QAbstractUndoItem;

// A multi-line box that holds a byte text exactly: CR LF shows as a line
// break and TAB as a tab, every other control code as its control picture,
// and a character that has no code is refused instead of inserted. However
// such a character reaches the document, the edit is undone: the box never
// hands out a text it could not read.
//
// A command that puts a new text in the box goes through replaceBytes or
// replaceLastByte, which the box's own undo (Ctrl+Z) takes back as one step,
// together with the program's state that the command set alongside it.
class ByteTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ByteTextEdit(QWidget* parent = nullptr);

    // Shows a text anew and clears the undo history.
    void setBytes(const QByteArray& bytes);
    QByteArray bytes() const;
    // Shows a new text as one step of the undo history, with `alongside`, the
    // program's state that goes with it, undone and redone in the same step.
    // When the text changes, the cursor goes to the start. No step when
    // neither changes.
    void replaceBytes(const QByteArray& bytes, std::unique_ptr<QAbstractUndoItem> alongside = nullptr);
    // Gives the last byte a new code in place, as one step of the undo
    // history with `alongside`: the rest of the document, the cursor and the
    // scroll position stay. A CR LF at the end that loses its LF shows as two
    // control pictures, and a CR that gains one shows as a line break. False,
    // with nothing changed, when the box is empty.
    bool replaceLastByte(uchar code, std::unique_ptr<QAbstractUndoItem> alongside = nullptr);
    // For a box that keeps no undo history of its own: shows a new text by
    // replacing only the part that differs, and puts the cursor at the end of
    // that part, as an editor's Undo and Redo do; the rest of the text keeps
    // its place on the screen.
    void showBytesAtChange(const QByteArray& bytes);
    // Off, the box keeps no undo history of its own and leaves the undo and
    // redo keys to the window, which keeps the history itself. On at start.
    void setOwnUndo(bool enabled);
    // On, the box leaves out glyph shaping, which the code page's characters
    // and the pictures of the other codes do not need. Off at start.
    void setShapingLeftOut(bool enabled);
    // Text from outside the window (a screen reader, a test tool) replaces
    // the characters from start to end as a paste would: each control
    // character keeps its code, and text with a character that has no code
    // is refused whole, the box keeping its bytes. False when refused.
    bool replaceFromOutside(int start, int end, const QString& text);

signals:
    // The user changed the text (typing, pasting, deleting, undo).
    void bytesEdited();
    void characterRefused(const QString& note);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString withoutUnmappable(const QString& text);
    void prepareLayout(int from, int charsRemoved, int charsAdded);
    void readEditedText();
    void restoreBytes();
    void layOutFor(QStringView shown);

    QByteArray m_bytes; // what the document shows, as of the last accepted change
    bool m_settingBytes = false;
    bool m_ownUndo = true;
    bool m_shapingLeftOut = false;
};
