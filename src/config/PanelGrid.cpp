/*
 * Keeps a sideways strip of FormatPanel widgets in step with a FormatTableModel. setTable connects
 * the model's insert, remove, reset, change and current-row signals. syncPanels then creates or
 * deletes panels so that panel i serves row i, refreshRows updates their contents, and markCurrent
 * greys the current one. Each panel is a fifth of the viewport wide and is refitted on every
 * resize. The grid's height comes from one probe panel measured at the first attach.
 */
#include "PanelGrid.h"

#include "FormatPanel.h"
#include "FormatTableModel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>

PanelGrid::PanelGrid(QWidget* parent)
    : QScrollArea(parent), m_strip(new QWidget), m_layout(new QHBoxLayout(m_strip))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // SetFixedSize makes the strip exactly as wide as its panels, so it can grow past the viewport
    // and be scrolled; setWidgetResizable(false) keeps the scroll area from squeezing it back.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(m_strip);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
}

FormatPanel* PanelGrid::panel(int row) const
{
    return row >= 0 && row < m_panels.size() ? m_panels[row] : nullptr;
}

void PanelGrid::setTable(FormatTableModel* table)
{
    // The old connections are cut first, so a switch or a detach never leaves two tables driving
    // the same panels.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // m_table is a QPointer and turns null if the table is destroyed, which is why every later use
    // tests it.
    m_table = table;
    if (!table)
        return;
    if (m_panelHeight == 0) {
        // Measured once on a panel of an empty table, so the grid has its height before it has rows.
        FormatPanel probe(*table, 0);
        probe.setFixedWidth(panelWidth());
        m_panelHeight = probe.sizeHint().height();
        updateGeometry();
    }
    m_connections = {
        connect(table, &QAbstractItemModel::rowsInserted, this, [this] { syncPanels(); }),
        connect(table, &QAbstractItemModel::rowsRemoved, this, [this] { syncPanels(); }),
        connect(table, &QAbstractItemModel::modelReset, this, [this] { syncPanels(); }),
        connect(table, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last) {
                    refreshRows(first.row(), last.row());
                }),
        connect(table, &FormatTableModel::currentRowChanged, this, [this] { markCurrent(); }),
    };
    syncPanels();
}

void PanelGrid::syncPanels()
{
    const int rows = m_table ? m_table->rowCount() : 0;
    // Surplus panels go from the end, then missing ones are appended. For example, 3 panels and 5
    // rows adds panels for rows 3 and 4; with 0 rows the call below is refreshRows(0, -1), which
    // does nothing.
    while (m_panels.size() > rows)
        delete m_panels.takeLast();
    while (m_panels.size() < rows)
        addPanel(int(m_panels.size()));
    refreshRows(0, rows - 1);
    markCurrent();
    updateGeometry();
}

void PanelGrid::addPanel(int row)
{
    auto* panel = new FormatPanel(*m_table, row, m_strip);
    panel->setFixedWidth(panelWidth());
    m_layout->addWidget(panel);
    m_panels.append(panel);
    // Entering a panel makes its row current, and that comes back through currentRowChanged to
    // markCurrent.
    connect(panel, &FormatPanel::entered, this, [this](int row) {
        if (m_table)
            m_table->setCurrentRow(row);
    });
    connect(panel, &FormatPanel::fontNameChosen, this, &PanelGrid::fontNameChosen);
    connect(panel, &FormatPanel::fontSizeChosen, this, &PanelGrid::fontSizeChosen);
    connect(panel, &FormatPanel::farbeClicked, this, &PanelGrid::farbeClicked);
    panel->show();
}

void PanelGrid::refreshRows(int first, int last)
{
    // Clamped to existing panels, because dataChanged may name rows beyond them, or row -1 for an
    // invalid index.
    for (int row = std::max(first, 0); row <= last && row < m_panels.size(); ++row)
        m_panels[row]->refresh();
}

void PanelGrid::markCurrent()
{
    const int current = m_table ? m_table->currentRow() : -1;
    for (FormatPanel* panel : std::as_const(m_panels))
        panel->setCurrent(panel->row() == current);
    // panel() gives null for -1 or an out-of-range row, so nothing is scrolled then.
    if (FormatPanel* shown = panel(current))
        ensureWidgetVisible(shown, 0, 0);
}

int PanelGrid::panelWidth() const
{
    // For example, a 500-pixel viewport gives 100-pixel panels; below 300 pixels the floor of 60
    // wins and fewer than five fit.
    return std::max(viewport()->width() / visiblePanels, 60);
}

void PanelGrid::fitPanelWidths()
{
    const int width = panelWidth();
    for (FormatPanel* panel : std::as_const(m_panels))
        panel->setFixedWidth(width);
}

void PanelGrid::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitPanelWidths();
}

QSize PanelGrid::sizeHint() const
{
    return minimumSizeHint();
}

QSize PanelGrid::minimumSizeHint() const
{
    // Tall enough for a panel and the sideways scroll bar.
    const int panelHeight = m_panelHeight > 0 ? m_panelHeight : 200;
    return {200, panelHeight + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth()};
}
