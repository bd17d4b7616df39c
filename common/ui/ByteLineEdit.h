// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QLineEdit>

// A single-line box that holds a byte text exactly: every control code shows
// as its control picture, and typed or pasted text with a character that has
// no code is refused whole.
class ByteLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ByteLineEdit(QWidget* parent = nullptr);

    void setBytes(const QByteArray& bytes);
    QByteArray bytes() const;

signals:
    void bytesEdited();
    void characterRefused(const QString& note);
};
