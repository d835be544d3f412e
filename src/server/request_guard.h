// Keeps web pages from using the local server through the player's own browser.
#pragma once

#include "server/request_reader.h"

namespace trellway {

// A page on another site may send requests to this machine's ports: refused are a request made to some other name
// than this machine's (a name of the page's own that points here for the moment), and a request that could change
// something and comes from a page that this server did not give. Returns the refusal's status, or 0.
int GuardStatus(const IncomingRequest& head, int port);

}  // namespace trellway
