#pragma once

#include <httplib.h>

#include <memory>
#include <string>

namespace server {

// An open file, closed with its last owner.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  int Descriptor() const { return m_descriptor; }

 private:
  int m_descriptor;
};

// Gives the first `size` bytes of `file` as the body of `response`. The listener sends them straight from the file as
// the peer takes them, so that a large file is never copied into memory and no worker waits on a slow reader.
void SetFileBody(httplib::Response& response, std::shared_ptr<const OpenFile> file, size_t size,
                 const std::string& contentType);

}  // namespace server
