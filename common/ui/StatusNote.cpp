#include "StatusNote.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {
constexpr int kNoteMilliseconds = 10000;
}

void showStatusNote(QMainWindow* window, const QString& note)
{
    window->statusBar()->showMessage(note, kNoteMilliseconds);
}
