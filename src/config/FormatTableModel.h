#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>

// One field of a column-format table.
struct FormatField
{
    enum class Type { Text, Integer, Truth };

    QString name;
    Type type = Type::Text;
    int length = 0; // maximum length of a text; longer texts are cut
};

// An in-memory table behind one of the column-format grids: one row per display column.
// Every field may be empty, held as a null QVariant; texts are QString, integers int,
// truth values bool. The table also keeps a current row, like a data set's cursor;
// currentRowChanged is the after-scroll notification.
class FormatTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    FormatTableModel(QList<FormatField> fields, QObject* parent = nullptr);

    const QList<FormatField>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when the table has no such field
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The stored value (null when empty) and its text form ("" when empty, integers in decimal,
    // truth values "true"/"false").
    QVariant value(int row, const QString& field) const;
    QString text(int row, const QString& field) const;
    // Converts `value` to the field's type; what does not convert leaves the field empty.
    void setValue(int row, const QString& field, const QVariant& value);

    void appendRow(); // a row with every field empty
    void appendCopyOfLastRow();
    void removeLastRow();
    void clear();

    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    QVariant converted(int column, const QVariant& value) const;
    void clampCurrentRow();

    QList<FormatField> m_fields;
    QList<QList<QVariant>> m_rows;
    int m_currentRow = -1;
};
