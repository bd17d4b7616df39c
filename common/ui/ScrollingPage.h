#pragma once

class QMainWindow;
class QScrollArea;
class QWidget;

// Makes the content the window's central widget inside a scroll area, so that
// on a screen smaller than the content every control can still be scrolled
// into view. Where the content fits, no scroll bar shows and the content
// fills the window as before. A control that takes the focus is scrolled
// into view.
QScrollArea* setScrollingCentralWidget(QMainWindow* window, QWidget* content);
