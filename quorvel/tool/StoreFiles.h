#pragma once
// The file calls of `load` around the store that SQLite writes: the fixture opened for reading,
// the new store's file made beside the old one, flushed, put in its place and the folder
// flushed. Paths are native (UTF-8; on Windows the Windows path itself). Each failure's line is
// one text for the load's line.

#include <cstdio>
#include <string>

#include "platform/result/Result.h"

namespace quorvel {

// The fixture opened for reading bytes (never null), or why it cannot be.
ferrolin::Result<std::FILE*> OpenFixture(const std::string& path);

// Makes a new empty file beside `storePath` (its name followed by ".loading-" and a unique
// suffix) with the attributes of a file the user makes; its path, or why it cannot be made.
ferrolin::Result<std::string> CreateFileBeside(const std::string& storePath);

// Flushes the whole file to disk; a failed flush or close is a failure.
ferrolin::Result<void> FlushNewStore(const std::string& path);

// Puts `newStore` in place of `storePath` (which need not exist) and makes the move durable: the
// folder is flushed after it where the system allows (a folder that cannot be flushed changes
// nothing, the store is in place).
ferrolin::Result<void> ReplaceStore(const std::string& newStore, const std::string& storePath);

// Removes the new store after a failure; nothing to say when it cannot.
void RemoveNewStore(const std::string& path);

}  // namespace quorvel
