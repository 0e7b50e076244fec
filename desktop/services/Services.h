#pragma once

// The parts of the contract that need no state beyond the host's own.

namespace desktop {

struct Host;

/// Reads the settings file, and answers the configuration and the key-value store.
void serveSettings(Host& host);

/// The clock, the language, the version and the ids.
void serveDevice(Host& host);

/// Design tables, documents and compression.
void serveFiles(Host& host);

/// Alerts, the busy indicator, links, mail and the request to close.
void serveDialogs(Host& host);

} // namespace desktop
