#pragma once
// The framework's file object on Windows-form paths: a file opened for reading (the support
// file), or the report's new file, written and put in place by Commit once it is whole
// (PlacedFile.h); nothing is ever written into a file where it stands. A failed write raises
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
        shareDenyNone = 0x0040,
        typeBinary = 0x8000,
    };

    CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Opens a regular file for reading. False when it cannot be; the object stays closed.
    virtual bool Open(const std::string& windowsPath, unsigned flags);
    // Opens a new file for writing that takes the place of `windowsPath` only at Commit, as
    // `placement` allows. False when it cannot be made; the object stays closed.
    virtual bool OpenPlaced(const std::string& windowsPath, Placement placement);
    // Flushes what was written to the placed file, closes it checking the close, and puts it in
    // place. False when any step fails, the path then as it was, or when no placed file is open.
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
