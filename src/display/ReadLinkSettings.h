#pragma once

#include <LinkSettings.h>

// The link's part of the settings file: server, online login and event. Connection name and
// trigger expression are not stored there; the caller fills them in.
LinkSettings readLinkSettings();
