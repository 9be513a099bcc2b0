// What each resource library defines for the shared export of its table
// (resources/common/ExportedResources.cpp): its string table and its icons. The symbols are
// hidden, so every library's export sees its own.
#pragma once

#include <span>

#include "platform/extras/ResourceTable.h"

namespace resources {

// The library's string table.
std::span<const SendrelStringEntry> Strings();

// The library's icons; empty for a library without any.
std::span<const SendrelIconEntry> Icons();

}  // namespace resources
