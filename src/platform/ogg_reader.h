#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

// Decodes Ogg Vorbis from memory, which must outlive it.
class OggReader {
 public:
  explicit OggReader(std::string_view ogg);
  ~OggReader();

  // False unless it is one stream in mono or stereo, short enough to be held decoded. Ask this first.
  bool IsPlayable() const;
  int SampleRate() const;
  int Channels() const;
  std::int64_t Samples() const;

  // Fills `values` with interleaved channels, and gives how many it wrote: fewer only at the end.
  std::size_t Read(std::span<std::int16_t> values);

 private:
  struct Stream;

  std::unique_ptr<Stream> m_stream;
};

}  // namespace platform
