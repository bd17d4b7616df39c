// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ControlNames.h"
#include "ScriptedDialogs.h"
#include "WindowHarness.h"
#include "SlotRow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The five windows on the screen the test runs on (1920x1080 at scale 1 and
// 2, 1366x768), opened maximised as the programs open them: each fits the
// screen, every control in it can be brought into view, and on the usual
// screens (1366x768 and larger at scale 1) nothing scrolls. The workbench's
// analysis windows open clear of the slot rows and the message's commands,
// and stay in front of it.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void everyControlCanBeScrolledIntoView_data();
    void everyControlCanBeScrolledIntoView();
    void usualScreensShowNoScrollBars_data();
    void usualScreensShowNoScrollBars();
    void analysisWindowOpensClearOfSlotsAndCommands_data();
    void analysisWindowOpensClearOfSlotsAndCommands();
    void analysisWindowStaysInFrontOfTheWorkbench_data();
    void analysisWindowStaysInFrontOfTheWorkbench();

private:
    [[nodiscard]] bool open(const QString& program);
    [[nodiscard]] QWidget* openAnalysisWindow(const QString& entry, const QString& windowName);

    std::unique_ptr<WindowHarness> m_harness;
    QMainWindow* m_window = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
};

namespace {

// At a scale factor above 1 the window manager's frame, counted in device
// pixels, may round to one logical pixel more.
QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int slack = screen->devicePixelRatio() > 1 ? 1 : 0;
    return screen->availableGeometry().adjusted(-slack, -slack, slack, slack);
}

// A maximised frame covers the available area, give or take the rounding.
bool fillsTheScreen(const QRect& frame)
{
    const QRect area = availableArea();
    return area.contains(frame) && frame.width() >= area.width() - 2 && frame.height() >= area.height() - 2;
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The windows the window manager shows, from the one at the back to the one
// in front.
QList<WId> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished();
    QList<WId> windows;
    const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (const QRegularExpressionMatch& match : id.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput())))
        windows << match.captured().toULongLong(nullptr, 16);
    return windows;
}

void addAnalysisWindowRows()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("windowName");
    QTest::newRow("ranking") << "Find Key Period..." << "frmPeriodChart";
    QTest::newRow("known text") << "Place Known Text..." << "frmCribPlaces";
}

void addProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : WindowHarness::programs())
        QTest::newRow(qPrintable(program)) << program;
}

// What a user reaches: buttons, boxes, lists and the labels that show values.
QList<QWidget*> controlsOf(QWidget* content)
{
    QList<QWidget*> controls;
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        const bool control = widget->focusPolicy() != Qt::NoFocus || !widget->accessibleDescription().isEmpty();
        if (control && widget->isVisibleTo(content) && !qobject_cast<QScrollBar*>(widget)
            && !qobject_cast<QScrollArea*>(widget))
            controls << widget;
    }
    return controls;
}

}

void ScreenFitTest::cleanup()
{
    m_harness.reset();
}

bool ScreenFitTest::open(const QString& program)
{
    m_harness = std::make_unique<WindowHarness>(program, WindowHarness::Shown::Maximized);
    m_window = &m_harness->window();
    m_dialogs = &m_harness->seams.dialogs;
    if (!QTest::qWaitForWindowExposed(m_window))
        return false;
    // The window counts as maximised from the moment it is asked to be; the
    // window manager gives it the screen's size a moment after it maps it,
    // much later on a busy machine, and the layout follows that size.
    const auto fills = [this] { return fillsTheScreen(m_window->frameGeometry()); };
    const bool maximised = QTest::qWaitFor(fills, WindowHarness::desktopWaitMs);
    QTest::qWait(300);
    return maximised;
}

void ScreenFitTest::windowFitsTheScreen_data()
{
    addProgramRows();
}

void ScreenFitTest::windowFitsTheScreen()
{
    QFETCH(QString, program);
    QVERIFY(open(program));
    const QRect frame = m_window->frameGeometry();
    QVERIFY2(availableArea().contains(frame),
             qPrintable(QStringLiteral("%1: frame %2 on a screen of %3").arg(program, describe(frame), describe(availableArea()))));
}

void ScreenFitTest::everyControlCanBeScrolledIntoView_data()
{
    addProgramRows();
}

void ScreenFitTest::everyControlCanBeScrolledIntoView()
{
    QFETCH(QString, program);
    QVERIFY(open(program));
    const QList<QWidget*> controls = controlsOf(m_window->centralWidget());
    QVERIFY(controls.size() > 4);
    for (QWidget* control : controls) {
        // Each scroll area around the control brings it into view, the
        // innermost first; what shows is what lies inside all of them.
        QList<QScrollArea*> areas;
        for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(outer))
                areas << area;
        }
        // As the user scrolls: the whole control, or its middle where it is
        // larger than the view.
        for (QScrollArea* area : areas) {
            const QPoint centre = control->mapTo(area->widget(), control->rect().center());
            area->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 2, control->height() / 2 + 2);
        }
        QRect shown = availableArea().intersected(globalRect(m_window));
        for (QScrollArea* area : areas)
            shown = shown.intersected(globalRect(area->viewport()));
        const QRect where = globalRect(control);
        const QRect visible = where.intersected(shown);
        // A control larger than the view fills at least half of it.
        const auto enough = [](int part, int whole, int room) { return part >= std::min(whole, room / 2) && (whole > room || part == whole); };
        const bool reached = !visible.isEmpty() && enough(visible.width(), where.width(), shown.width())
                             && enough(visible.height(), where.height(), shown.height());
        const QString name = control->objectName().isEmpty() ? control->accessibleName() : control->objectName();
        QVERIFY2(reached, qPrintable(QStringLiteral("%1: %2 at %3 cannot be brought into view %4")
                                         .arg(program, name, describe(where), describe(shown))));
    }
}

void ScreenFitTest::usualScreensShowNoScrollBars_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("scrollingPage");
    for (const QString& program : WindowHarness::programs()) {
        const bool scrolls = program == QLatin1String("vexlab") || program == QLatin1String("Lensor");
        QTest::newRow(qPrintable(program)) << program << scrolls;
    }
}

void ScreenFitTest::usualScreensShowNoScrollBars()
{
    if (availableArea().width() < 1366 || availableArea().height() < 768)
        QSKIP("only on a usual screen, 1366x768 or larger at scale 1");
    QFETCH(QString, program);
    QFETCH(bool, scrollingPage);
    QVERIFY(open(program));
    QWidget* central = m_window->centralWidget();
    auto* area = qobject_cast<QScrollArea*>(central);
    QCOMPARE(area != nullptr, scrollingPage);
    if (!area) {
        // A page that cannot scroll must not be squeezed below its least size.
        const QSize least = central->minimumSizeHint();
        QVERIFY2(central->width() >= least.width() && central->height() >= least.height(),
                 qPrintable(QStringLiteral("%1: page %2 below its least size %3x%4")
                                .arg(program, describe(central->rect())).arg(least.width()).arg(least.height())));
    } else {
        const auto scrolls = [area] {
            return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible()
                   || area->widget()->size() != area->viewport()->size();
        };
        const auto layout = [&] {
            return QStringLiteral("%1: content %2 (at least %3) in a view of %4 in a frame of %5")
                .arg(program, describe(area->widget()->rect()),
                     describe(QRect(QPoint(), area->widget()->minimumSizeHint())), describe(area->viewport()->rect()),
                     describe(m_window->frameGeometry()));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!scrolls(), qPrintable(layout()), WindowHarness::desktopWaitMs);
    }
}

// The ranking names key periods, and Use This Place moves the slots, after
// which Apply Digits and Decipher follows: both windows open where they
// leave the message's commands and the slot boxes in sight, within the
// screen. Where the screen has room, the counters below the slots too; on a
// low screen (scale factor 2) the window may cover those of the second row.
void ScreenFitTest::analysisWindowOpensClearOfSlotsAndCommands_data()
{
    addAnalysisWindowRows();
}

void ScreenFitTest::analysisWindowOpensClearOfSlotsAndCommands()
{
    QFETCH(QString, entry);
    QFETCH(QString, windowName);
    QWidget* opened = openAnalysisWindow(entry, windowName);
    QVERIFY(opened);
    const QRect frame = opened->frameGeometry();
    QVERIFY2(availableArea().contains(frame),
             qPrintable(QStringLiteral("%1 at %2 on a screen of %3")
                            .arg(windowName, describe(frame), describe(availableArea()))));

    QList<QWidget*> kept;
    for (const char* command : {"cmdApply", "cmdResetBits", "cmdCode", "cmdDecode", "cmdSettwo", "cmdStartOver",
                                "cmdPrint", "cmdReverse"})
        kept << m_window->findChild<QWidget*>(QString::fromLatin1(command));
    for (int slot = 1; slot <= 64; ++slot)
        kept << m_window->findChild<QWidget*>(ControlNames::slotName(slot));
    const bool usualScreen = availableArea().width() >= 1366 && availableArea().height() >= 768;
    if (usualScreen)
        for (SlotRow* row : m_window->findChildren<SlotRow*>())
            kept << row;
    for (const QWidget* control : kept) {
        QVERIFY(control);
        const QRect shown = globalRect(control).intersected(availableArea());
        QVERIFY2(!frame.intersects(shown), qPrintable(QStringLiteral("%1 at %2 covers %3 at %4")
                                                          .arg(windowName, describe(frame), control->objectName(),
                                                               describe(shown))));
    }
}

// A click on the workbench (here: raising and activating it through the
// window manager) leaves the window in front: it belongs to the workbench,
// as a dialog does, and does not vanish behind the maximised window.
void ScreenFitTest::analysisWindowStaysInFrontOfTheWorkbench_data()
{
    addAnalysisWindowRows();
}

void ScreenFitTest::analysisWindowStaysInFrontOfTheWorkbench()
{
    QFETCH(QString, entry);
    QFETCH(QString, windowName);
    QWidget* opened = openAnalysisWindow(entry, windowName);
    QVERIFY(opened);
    m_window->raise();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window, WindowHarness::desktopWaitMs));
    QTest::qWait(300);
    const QList<WId> order = stackingOrder();
    QVERIFY2(order.contains(m_window->winId()) && order.contains(opened->winId()),
             "the window manager does not list both windows");
    QVERIFY2(order.indexOf(opened->winId()) > order.indexOf(m_window->winId()),
             qPrintable(QStringLiteral("%1 went behind the workbench").arg(windowName)));
}

// Types a message (both windows work on one, and Place Known Text asks for
// none while it is empty), answers "the" to the prompt, and opens the window
// of the menu entry; null when it does not show.
QWidget* ScreenFitTest::openAnalysisWindow(const QString& entry, const QString& windowName)
{
    if (!open(QStringLiteral("vexlab")))
        return nullptr;
    auto* message = m_window->findChild<QPlainTextEdit*>(QStringLiteral("rtfMessage"));
    if (!message)
        return nullptr;
    QTest::keyClicks(message, QStringLiteral("Meet me at the old mill"));
    m_dialogs->promptAnswers << QStringLiteral("the");
    if (!AnalysisMenuEntry::run(*m_window, entry))
        return nullptr;
    auto* opened = m_window->findChild<QWidget*>(windowName);
    // Active too: a later wait for the workbench's activation then follows a
    // real change of the active window.
    if (!opened || !QTest::qWaitForWindowExposed(opened)
        || !QTest::qWaitForWindowActive(opened, WindowHarness::desktopWaitMs))
        return nullptr;
    QTest::qWait(300);
    return opened;
}

QTEST_MAIN(ScreenFitTest)
#include "tst_ScreenFit.moc"
