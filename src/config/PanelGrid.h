#pragma once

#include "FormatTableModel.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class FormatPanel;
class QHBoxLayout;
class QLineEdit;

// A grid of panels over a column-format table: one panel per row side by side, five in view,
// scrolling sideways; the panel of the current row is drawn grey. Rows are neither added nor
// removed here. Detached (no table), it ignores the table and catches up when attached again.
class PanelGrid : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int visiblePanels = 5;

    explicit PanelGrid(QWidget* parent = nullptr);

    FormatTableModel* table() const { return m_table; }
    void setTable(FormatTableModel* table);

    int panelCount() const { return int(m_panels.size()); }
    FormatPanel* panel(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void fontNameChosen(int row, const QString& name);
    void fontSizeChosen(int row, int size);
    void farbeClicked(int row, QLineEdit* edit);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncPanels();
    void addPanel(int row);
    void refreshRows(int first, int last);
    void markCurrent();
    void fitPanelWidths();
    int panelWidth() const;

    QPointer<FormatTableModel> m_table;
    QWidget* m_strip;
    QHBoxLayout* m_layout;
    QList<FormatPanel*> m_panels;
    QList<QMetaObject::Connection> m_connections;
    int m_panelHeight = 0;
};
