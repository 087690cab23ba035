#pragma once

#include <QByteArray>
#include <QString>

// Loopback HTTP for the tests, sent byte for byte so that paths reach the server unchanged.
struct RawReply
{
    int status = 0; // 0: the connection closed without an answer
    QByteArray body;
};

RawReply rawRequest(quint16 port, const QByteArray& request);
RawReply rawGet(quint16 port, const QByteArray& target);
