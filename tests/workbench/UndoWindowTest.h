// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowTest.h"
#include "WorkbenchSnapshot.h"
#include "frmVexlore.h"

#include <QAction>
#include <QStringList>

class QUndoStack;

// The base of the workbench's Undo and Redo tests: a fresh window whose
// timer ticks only when a test says so, its whole state as the model holds
// it and as the controls show it, and the steps a user takes.
class UndoWindowTest : public WindowTest<frmVexlore> {
protected:
    UndoWindowTest() : WindowTest(QStringLiteral("vexlab")) { }

    void openWindow() override;

    // Everything a step can change, in the model and as the window shows it.
    struct State {
        WorkbenchSnapshot model;
        QByteArray messageShown;
        QList<QByteArray> slotsShown;
        QStringList countersShown;
        QString skipShown;
        QString transpositionShown;
        QByteArray bitsShown;
    };

    State state() const;
    // What differs between the states, and any control that does not show
    // the actual model; the empty text when nothing does.
    static QString differences(const State& expected, const State& actual);
    static QString shownDifferences(const State& state);

    QUndoStack* history() const;
    QAction* entry(const QString& objectName) const { return control<QAction>(objectName); }
    // Loads the message through the Load button and ticks the timer once.
    void load(const QByteArray& message, const QByteArray& bits = "128 Bit Encryption");
    // Real key events; "\b" is Backspace and "\n" Return.
    void typeInto(QWidget* box, const QString& text);
    // One step as a user takes it: a "button" click, a "menu" entry, "typing"
    // into a box ("box name|text") or a "pick" of a bit-list entry by number.
    void runStep(const QString& kind, const QString& target);
};
