#pragma once

#include <httplib.h>

#include <memory>
#include <string>

#include "server/http/file_reply.h"

namespace server {

// A whole reply: its bytes, then, for a file, a stretch of an open file.
struct Reply {
  std::string bytes;
  std::shared_ptr<const OpenFile> file;
  size_t fileOffset = 0;
  size_t fileLength = 0;
};

// One request that has arrived whole, read from memory, and its reply, written to memory: the worker that answers it
// never waits on the peer. The doorway sends the reply afterwards.
class Connection : public httplib::Stream {
 public:
  enum class Head { Complete, TooLarge, Cut };

  // `arrived` is what the doorway has read from the socket.
  Connection(socket_t socket, std::string arrived);
  ~Connection() override;

  // The connection whose reply this thread is writing, if any.
  static Connection* Answering();

  // Finds the end of the request line and headers in what has arrived.
  Head FindHead(size_t maxBytes) const;
  // Has `length` bytes of `file` from `offset` follow what has been written.
  void FollowWith(std::shared_ptr<const OpenFile> file, size_t offset, size_t length);
  Reply TakeReply() { return std::move(m_reply); }

  bool is_readable() const override { return m_read < m_arrived.size(); }
  bool is_writable() const override { return !m_reply.file; }
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  // The caller's address, which some routes answer by.
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return m_socket; }

 private:
  socket_t m_socket;
  std::string m_arrived;
  size_t m_read = 0;
  Reply m_reply;
};

// Answers at once, without waiting on the peer, and closes: for a connection that is turned away before any worker
// takes it.
void RefuseAndClose(socket_t socket, int status, std::string_view reason);

// The whole reply to a request that the library never got to read.
std::string BareReply(int status, std::string_view reason);

// The library's own reply to a body without a Content-Length, for the doorway to give in its place.
std::string LengthRequiredReply();

}  // namespace server
