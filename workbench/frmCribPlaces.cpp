// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCribPlaces.h"

#include "ByteText.h"
#include "NamedButton.h"
#include "WindowPlacement.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lists the places found for a known text and reports the one the user picks. showPlaces() keeps
// the rows and fills the list in the same order, so an item's index in the list is also its index
// in m_rows. The button and an activated item both end in usePlace(), which looks the place up by
// that index and emits it. Sorting the list would break this link.
constexpr QSize kUsualSize(900, 420);

enum Column { PositionColumn, PeriodColumn, KeyColumn, TextColumn, ColumnCount };

// Writes each shift as one digit, so the shifts 3, 0, 7 read "307". This holds for shifts 0 to 9
// only; a larger one would give a character past '9'.
QString keyText(const QList<int>& shifts)
{
    QString text;
    for (int shift : shifts)
        text += QChar(u'0' + shift);
    return text;
}

QTreeWidgetItem* createRow(const frmCribPlaces::Row& row)
{
    auto* item = new QTreeWidgetItem;
    // Places count positions from 0, the list from 1: position 0 shows as 1.
    item->setText(PositionColumn, QString::number(row.place.position + 1));
    item->setText(PeriodColumn, QString::number(row.place.period));
    item->setText(KeyColumn, keyText(row.place.shifts));
    item->setText(TextColumn, ByteText::toDisplay(row.textAround, ByteText::Box::SingleLine));
    for (int column : {PositionColumn, PeriodColumn})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}

frmCribPlaces::frmCribPlaces(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCribPlaces"));
    setWindowTitle(QStringLiteral("Place Known Text"));
    createControls();
    createLayout();
    connectControls();
    resize(kUsualSize);
}

void frmCribPlaces::createControls()
{
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("lblPlaces"));
    m_summary->setWordWrap(true);

    m_places = new QTreeWidget;
    m_places->setObjectName(QStringLiteral("lstPlaces"));
    m_places->setAccessibleName(QStringLiteral("Places of the known text, best first"));
    m_places->setRootIsDecorated(false);
    m_places->setColumnCount(ColumnCount);
    m_places->setHeaderLabels({QStringLiteral("Position"), QStringLiteral("Period"), QStringLiteral("Key"),
                               QStringLiteral("Deciphered text around it")});
    // Every column as wide as its entries, the text around the word too: on a
    // narrow screen the list scrolls sideways rather than cut that text short.
    m_places->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_places->header()->setStretchLastSection(false);
    // Where this font is not installed, the style hint asks for another monospaced one.
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::Monospace);
    m_places->setFont(fixed);

    m_use = createNamedButton(QStringLiteral("cmdUsePlace"), QStringLiteral("Use This Place"));
    m_use->setToolTip(QStringLiteral("Picks the place's period and moves the counters to its key."));
    m_use->setEnabled(false);
    // Return in the list already uses its place.
    clickOnReturnWhenFocused(m_use);
}

void frmCribPlaces::createLayout()
{
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_summary);
    page->addWidget(m_places, 1);
    page->addWidget(m_use, 0, Qt::AlignRight);
}

void frmCribPlaces::connectControls()
{
    // The button follows the current item, so it can be pressed only while usePlace() has a place
    // to emit.
    connect(m_places, &QTreeWidget::currentItemChanged, this, [this] { m_use->setEnabled(selectedIndex() >= 0); });
    connect(m_places, &QTreeWidget::itemActivated, this, &frmCribPlaces::usePlace);
    connect(m_use, &QPushButton::clicked, this, &frmCribPlaces::usePlace);
}

void frmCribPlaces::showPlaces(const QString& summary, const QList<Row>& rows)
{
    // Kept before the list changes, so that an index read from the new items fits these rows.
    m_rows = rows;
    m_summary->setText(summary);
    m_places->clear();
    for (const Row& row : rows)
        m_places->addTopLevelItem(createRow(row));
    selectIndex(rows.isEmpty() ? -1 : 0);
    // Set here as well, because currentItemChanged comes only when the current item changes: an
    // empty list shown after an empty one sends no signal.
    m_use->setEnabled(selectedIndex() >= 0);
}

int frmCribPlaces::selectedIndex() const
{
    return m_places->currentItem() ? m_places->indexOfTopLevelItem(m_places->currentItem()) : -1;
}

void frmCribPlaces::selectIndex(int index)
{
    // A negative index takes the selection away, which makes selectedIndex() return -1.
    m_places->setCurrentItem(index >= 0 ? m_places->topLevelItem(index) : nullptr);
}

void frmCribPlaces::usePlace()
{
    const int index = selectedIndex();
    if (index >= 0)
        emit placeChosen(m_rows[index].place);
}

void frmCribPlaces::placeBetween(const QRect& above, const QRect& below)
{
    placeWindowBetween(*this, kUsualSize, above, below);
}
