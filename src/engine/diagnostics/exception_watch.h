// Lets a reporter hear of every exception that the engine's net catches.
#pragma once

#include <string_view>

#include "engine/event.h"

namespace trellway {

// Given the exception's message, and where it was caught. What a listener itself throws is not passed on.
Event<std::string_view, std::string_view>& OnExceptionCaught();

}  // namespace trellway
