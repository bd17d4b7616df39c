// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PluginLibrary.h"
#include "Reducer.h"
#include "TextWindow.h"

#include <QList>

class HistogramFactory;
class QLabel;
class QPushButton;
class QSplitter;

// The viewer window: it forwards every click to the Reducer and shows the
// Reducer's state in its labels and its text box.
class frmLensor : public TextWindow {
    Q_OBJECT

public:
    explicit frmLensor(Dialogs& dialogs, QWidget* parent = nullptr);

    const Reducer& reducer() const { return m_reducer; }

private:
    void createControls();
    void createLayout();
    void connectControls();

    void loadFile() override;
    void loadRecord(const TextRecord& record);
    void saveFile() override;
    QByteArray currentText() const override { return m_reducer.text(); }
    void showImportedText(const QByteArray& text) override { loadRecord({text}); }
    void reduceCipher();
    void clearScreen();

    // The text and figures a command left, as one step of the box's undo.
    void showChange(const Reducer::Figures& before);
    void showFigures();
    void showCodes();
    void showLength();
    void showReductionValue();
    void showHistogram();

    Reducer m_reducer;

    QPushButton* m_load = nullptr;
    QPushButton* m_reduce = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_length = nullptr;
    QLabel* m_reductionValue = nullptr;
    QList<QLabel*> m_codes;
    QSplitter* m_textAndHistogram = nullptr;
    QLabel* m_histogramPlace = nullptr;
    // The histogram and the library it lives in are opened on the first Load
    // or Reduce Cipher, to keep start-up quick.
    PluginLibrary m_chartLibrary{QStringLiteral("lensor-charts")};
    HistogramFactory* m_histogramFactory = nullptr;
    QWidget* m_histogram = nullptr;
};
