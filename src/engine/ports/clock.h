#pragma once

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds from some fixed moment; never goes back.
  virtual double Monotonic() const = 0;
  // Seconds since 1970 in UTC.
  virtual double UnixTime() const = 0;
  // Seconds by which local time is ahead of UTC.
  virtual int UtcOffset() const = 0;
};

}  // namespace engine
