#pragma once

#include <QtGlobal>

// Bounds that keep viewers on a shared network from costing the display more than they should.
struct WebLimits
{
    int maxViewers = 64;
    qint64 maxQueuedBytes = 4 * 1024 * 1024; // per viewer; beyond it the viewer is dropped
    int maxConnections = 256;                // open TCP connections, viewers included
    qint64 maxRequestBytes = 32 * 1024;      // what one connection may have unread at once
    quint64 maxIncomingFrameBytes = 1024;    // the page sends nothing; anything big is refused
    int minFrameGapMs = 16;                  // changes closer together than one screen refresh share a frame
};
