#pragma once
// A file object that keeps a copy of every byte that reached the file, so that a test can read
// what a report that was never put in place had written before it stopped.

#include <string>

#include "platform/io/File.h"

namespace ferrolin::test {

class RecordingFile : public CFile {
public:
    void Write(const void* data, std::size_t size) override {
        CFile::Write(data, size);
        m_written.append(static_cast<const char*>(data), size);
    }
    const std::string& Written() const { return m_written; }

private:
    std::string m_written;
};

}  // namespace ferrolin::test
