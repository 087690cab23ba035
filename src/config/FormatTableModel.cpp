/*
 * Holds rows of QVariant cells, one per field in the order given at construction, and serves them
 * to views as a Qt table model. Writes go through setData, which converts each value to its
 * field's type and signals only real changes; the row functions keep a current row that is on a
 * valid row whenever any exist and is -1 otherwise.
 */
#include "FormatTableModel.h"

#include "Options.h"

#include <algorithm>

FormatTableModel::FormatTableModel(QList<FormatField> fields, QObject* parent)
    : QAbstractTableModel(parent), m_fields(std::move(fields))
{
}

int FormatTableModel::fieldIndex(const QString& name) const
{
    // Linear search by name; the first field with that name wins.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == name)
            return i;
    }
    return -1;
}

int FormatTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FormatTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant FormatTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_fields.size())
        return {};
    // EditRole gives the stored value and DisplayRole its text form, so an integer 24 shows as
    // "24".
    if (role == Qt::EditRole)
        return m_rows[index.row()][index.column()];
    if (role == Qt::DisplayRole)
        return text(index.row(), m_fields[index.column()].name);
    return {};
}

bool FormatTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size() ||
        index.column() >= m_fields.size())
        return false;
    QVariant stored = converted(index.column(), value);
    QVariant& cell = m_rows[index.row()][index.column()];
    // An unchanged value raises no dataChanged; the null check keeps an empty field apart from a
    // value that compares equal to it.
    if (cell == stored && cell.isNull() == stored.isNull())
        return true;
    cell = std::move(stored);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags FormatTableModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant FormatTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < m_fields.size())
        return m_fields[section].name;
    if (orientation == Qt::Vertical)
        return section + 1;
    return {};
}

QVariant FormatTableModel::value(int row, const QString& field) const
{
    const int column = fieldIndex(field);
    if (row < 0 || row >= m_rows.size() || column < 0)
        return {};
    return m_rows[row][column];
}

QString FormatTableModel::text(int row, const QString& field) const
{
    const QVariant v = value(row, field);
    if (v.isNull())
        return {};
    const int column = fieldIndex(field);
    switch (m_fields[column].type) {
    case FormatField::Type::Integer:
        return QString::number(v.toInt());
    case FormatField::Type::Truth:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case FormatField::Type::Text:
        break;
    }
    return v.toString();
}

void FormatTableModel::setValue(int row, const QString& field, const QVariant& value)
{
    // An unknown field gives column -1, an invalid index, so setData writes nothing.
    setData(index(row, fieldIndex(field)), value);
}

QVariant FormatTableModel::converted(int column, const QVariant& value) const
{
    if (value.isNull())
        return {};
    const FormatField& field = m_fields[column];
    switch (field.type) {
    case FormatField::Type::Text:
        // Texts are cut to the field's length: "#FFFFFFF" in farbe, of length 7, becomes
        // "#FFFFFF".
        return value.toString().left(field.length);
    case FormatField::Type::Integer:
        if (value.typeId() == QMetaType::Int)
            return value;
        // Any other value is read as decimal text; text that does not parse leaves the field
        // empty.
        if (const auto number = parseDecimalInt(value.toString()))
            return *number;
        return {};
    case FormatField::Type::Truth:
        if (value.typeId() == QMetaType::Bool)
            return value;
        // "true" and "false" count in any case; any other text leaves the field empty.
        if (value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (value.toString().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return {};
    }
    return {};
}

void FormatTableModel::appendRow()
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    // A list of as many null QVariants as there are fields.
    m_rows.append(QList<QVariant>(m_fields.size()));
    endInsertRows();
    clampCurrentRow();
}

void FormatTableModel::appendCopyOfLastRow()
{
    if (m_rows.isEmpty()) {
        appendRow();
        return;
    }
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    // No clamp is needed here, because a non-empty table already has a current row.
    m_rows.append(m_rows.last());
    endInsertRows();
}

void FormatTableModel::removeLastRow()
{
    if (m_rows.isEmpty())
        return;
    const int row = int(m_rows.size()) - 1;
    beginRemoveRows({}, row, row);
    m_rows.removeLast();
    endRemoveRows();
    clampCurrentRow();
}

void FormatTableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    clampCurrentRow();
}

void FormatTableModel::setCurrentRow(int row)
{
    // The row is clamped into range: with three rows, 7 becomes 2 and -5 becomes 0, and an empty
    // table gives -1. The signal goes out only when the row changes.
    row = m_rows.isEmpty() ? -1 : std::clamp(row, 0, int(m_rows.size()) - 1);
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

void FormatTableModel::clampCurrentRow()
{
    // Like a data set's cursor: on a row whenever the table has one.
    setCurrentRow(m_currentRow < 0 ? 0 : m_currentRow);
}
