// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QLineEdit>

// A single-line box that holds a byte text exactly: every control code shows
// as its control picture, and text with a character that has no code is
// refused whole, however it comes in (typed, pasted, set by a screen reader
// or a test tool).
class ByteLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ByteLineEdit(QWidget* parent = nullptr);

    void setBytes(const QByteArray& bytes);
    QByteArray bytes() const;

signals:
    void bytesEdited();
    void characterRefused(const QString& note);

protected:
    bool event(QEvent* event) override;

private:
    void guardText(const QString& text);

    QString m_accepted; // the text as of the last accepted change
};
