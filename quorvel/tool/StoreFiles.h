#pragma once
// The file calls of `load` around the store that SQLite writes: the fixture opened for reading,
// the new store's file made beside the old one, flushed, put in its place and the folder
// flushed. Paths are native (UTF-8; on Windows the Windows path itself). Each failure is told as
// one text for the load's line; an empty text is success.

#include <cstdio>
#include <optional>
#include <string>

namespace quorvel {

// The fixture opened for reading bytes; null with `error` set when it cannot be.
std::FILE* OpenFixture(const std::string& path, std::string* error);

// Makes a new empty file beside `storePath` (its name followed by ".loading-" and a unique
// suffix) with the attributes of a file the user makes; its path, or nullopt with `error` set.
std::optional<std::string> CreateFileBeside(const std::string& storePath, std::string* error);

// Flushes the whole file to disk; a failed flush or close is a failure.
std::string FlushNewStore(const std::string& path);

// Puts `newStore` in place of `storePath` (which need not exist) and makes the move durable: the
// folder is flushed after it where the system allows (a folder that cannot be flushed changes
// nothing, the store is in place).
std::string ReplaceStore(const std::string& newStore, const std::string& storePath);

// Removes the new store after a failure; nothing to say when it cannot.
void RemoveNewStore(const std::string& path);

}  // namespace quorvel
