#pragma once

#include "Expression.h"

#include <QList>
#include <QStringList>

using ClientId = quint64;

// A registered trigger: the field list it was registered with, split into its expressions.
struct Trigger
{
    qint32 id = 0;
    ClientId owner = 0;
    QStringList items;
    QList<Expression> expressions;
};
