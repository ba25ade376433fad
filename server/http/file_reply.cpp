#include "server/http/file_reply.h"

#include <unistd.h>

#include "server/http/connection.h"

namespace server {

OpenFile::~OpenFile() { ::close(m_descriptor); }

void SetFileBody(httplib::Response& response, std::shared_ptr<const OpenFile> file, size_t size,
                 const std::string& contentType) {
  // Called by the library once the head is written, and only when the body is to be sent: not for HEAD.
  response.set_content_provider(size, contentType,
                                [file = std::move(file)](size_t offset, size_t length, httplib::DataSink&) {
                                  Connection* connection = Connection::Answering();
                                  if (connection != nullptr) connection->FollowWith(file, offset, length);
                                  // Stops the library here: the rest of the body is the connection's to send.
                                  return false;
                                });
}

}  // namespace server
