#pragma once

#include <stdexcept>
#include <string>

namespace server {

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  LengthRequired = 411,
  TooLarge = 413,
  UnsupportedEncoding = 415,
  HeadersTooLarge = 431,
  InternalError = 500,
  Unavailable = 503,
};

// Thrown to turn a request down. Its reason goes to the caller, and any open transaction is rolled back.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& reason) : std::runtime_error(reason), m_status(status) {}

  Status HttpStatus() const { return m_status; }

 private:
  Status m_status;
};

}  // namespace server
