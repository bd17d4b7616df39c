/*
 * Pairs each program's name with the name of its text box and a function that opens its main
 * window on the caller's scripted dialogs. The window comes from a bare new and nothing here
 * deletes it, so the caller of open must take it over.
 */
#pragma once

#include "RandomSource.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "frmLensor.h"
#include "frmPuzzle.h"
#include "frmTarvik.h"
#include "frmTool3.h"
#include "frmVexlore.h"

#include <QList>
#include <QMainWindow>
#include <functional>

// The main window of each of the five programs, with the name of its text box.
struct ProgramWindow {
    const char* name;
    const char* textBox;
    std::function<QMainWindow*(ScriptedDialogs&)> open;
};

inline QList<ProgramWindow> programWindows()
{
    // Static, because the lambdas use both objects without a capture and run after this function
    // has returned.
    static RecordingPrinter printer;
    static SystemRandomSource random(1);
    return {
        {"vexlab", "rtfMessage", [](ScriptedDialogs& d) -> QMainWindow* { return new frmVexlore(d, printer); }},
        {"Tarvik", "txtText", [](ScriptedDialogs& d) -> QMainWindow* { return new frmTarvik(d, printer); }},
        {"puzzle", "txtText", [](ScriptedDialogs& d) -> QMainWindow* { return new frmPuzzle(random, d); }},
        {"Lensor", "txtText", [](ScriptedDialogs& d) -> QMainWindow* { return new frmLensor(d); }},
        {"Mendrel", "txtText", [](ScriptedDialogs& d) -> QMainWindow* { return new frmTool3(d); }},
    };
}
