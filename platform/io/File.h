#pragma once
// The framework's file object on Windows-form paths: read, write, close, and the report's own
// open, a new file put in place by Commit once it is whole (PlacedFile.h). A failed write raises
// CFileException, which CXmlWriter catches. Tests derive from it to make the Nth write fail.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/io/Placement.h"

namespace ferrolin {

class CPlacedFile;

class CFileException : public std::runtime_error {
public:
    explicit CFileException(const std::string& what) : std::runtime_error(what) {}
};

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeCreate = 0x1000,      // create, or truncate an existing file
        shareExclusive = 0x0010,  // no other opener while this one is open
        shareDenyNone = 0x0040,
        typeBinary = 0x8000,
    };

    CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // False when the file cannot be opened as asked; the object stays closed.
    virtual bool Open(const std::string& windowsPath, unsigned flags);
    // Opens a new file for writing that takes the place of `windowsPath` only at Commit, as
    // `placement` allows. False when it cannot be made; the object stays closed.
    virtual bool OpenPlaced(const std::string& windowsPath, Placement placement);
    // Flushes what was written to disk and closes the file, checking the close; a placed file is
    // then put in place. False when any step fails (a placed file's path is then as it was).
    // The object is closed afterwards either way.
    virtual bool Commit();
    // Writes all bytes or throws CFileException (also when the file is not open).
    virtual void Write(const void* data, std::size_t size);
    // Reads up to `size` bytes; 0 at the end. Throws CFileException when not open.
    virtual std::size_t Read(void* data, std::size_t size);
    // Closes without committing: a placed file is removed, its path untouched.
    virtual void Close();
    bool IsOpen() const { return m_fd >= 0; }

protected:
    int m_fd = -1;

private:
    std::unique_ptr<CPlacedFile> m_placed;  // owns m_fd while a placed file is open
};

}  // namespace ferrolin
