/*
 * Decodes Ogg Vorbis to 16-bit values with vorbisfile, which reads the caller's bytes through
 * callbacks that imitate a file. The constructor opens the stream and records whether that worked;
 * the other queries rely on an open stream, so IsPlayable has to come first.
 */
#include "platform/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>

namespace platform {
namespace {

// Twelve minutes of stereo at 44.1 kHz. A small download may claim any length.
constexpr std::int64_t kMaxValues = 64 << 20;

struct Memory {
  std::string_view bytes;
  std::int64_t offset = 0;

  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<Memory*>(source);
    // At the end this copies nothing, which vorbisfile takes as the end of the file. An offset
    // beyond the end would make copy throw, which the clamp in Seek prevents.
    const std::size_t copied = self.bytes.copy(static_cast<char*>(out), size * count, self.offset);
    self.offset += static_cast<std::int64_t>(copied);
    return copied / size;
  }

  static int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Memory*>(source);
    const std::int64_t size = std::ssize(self.bytes);
    const std::int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.offset : size;
    self.offset = std::clamp<std::int64_t>(origin + offset, 0, size);
    return 0;
  }

  static long Tell(void* source) { return static_cast<Memory*>(source)->offset; }
};

}  // namespace

// Vorbisfile keeps a pointer to the memory member, so both live in one heap object that doesn't
// move.
struct OggReader::Stream {
  Memory memory;
  OggVorbis_File file{};
  bool isOpen = false;
};

OggReader::OggReader(std::string_view ogg) : m_stream(std::make_unique<Stream>()) {
  // There is no close callback, since the bytes belong to the caller.
  const ov_callbacks callbacks{&Memory::Read, &Memory::Seek, nullptr, &Memory::Tell};
  m_stream->memory.bytes = ogg;
  m_stream->isOpen = ov_open_callbacks(&m_stream->memory, &m_stream->file, nullptr, 0, callbacks) == 0;
}

OggReader::~OggReader() {
  // A failed open has already cleaned up after itself.
  if (m_stream->isOpen) ov_clear(&m_stream->file);
}

bool OggReader::IsPlayable() const {
  // The open check guards the calls after it. Stereo may have 33554432 samples, about 760 seconds
  // at 44.1 kHz, and mono twice as many.
  return m_stream->isOpen && ov_streams(&m_stream->file) == 1 && Channels() <= 2 && SampleRate() > 0 && Samples() > 0 &&
         Samples() <= kMaxValues / Channels();
}

int OggReader::SampleRate() const { return static_cast<int>(ov_info(&m_stream->file, 0)->rate); }

int OggReader::Channels() const { return ov_info(&m_stream->file, 0)->channels; }

std::int64_t OggReader::Samples() const { return ov_pcm_total(&m_stream->file, -1); }

std::size_t OggReader::Read(std::span<std::int16_t> values) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  std::size_t filled = 0;
  while (filled < values.size()) {
    const std::span<std::int16_t> rest = values.subspan(filled);
    // One call decodes at most a packet, however much room there is, hence the loop.
    const long bytes = ov_read(&m_stream->file, reinterpret_cast<char*>(rest.data()),
                               static_cast<int>(rest.size_bytes()), kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
    // A gap in the data is skipped; the end and other errors stop the loop.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  }
  return filled;
}

}  // namespace platform
