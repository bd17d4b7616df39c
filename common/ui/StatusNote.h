#pragma once

#include <QString>

class QMainWindow;

// A short note in the window's status bar: why a command changed nothing.
void showStatusNote(QMainWindow* window, const QString& note);
