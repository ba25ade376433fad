#pragma once

namespace engine {

class AudioOut;
class Clock;
class Crypto;
class Device;
class Display;
class FileSystem;
class Glyphs;
class HttpClient;
class InputSource;

// What the engine needs of a device. Whoever makes the App owns these, and keeps them until it is gone.
struct Ports {
  Clock* clock = nullptr;
  Display* display = nullptr;
  Glyphs* glyphs = nullptr;
  InputSource* input = nullptr;
  AudioOut* audio = nullptr;
  FileSystem* files = nullptr;
  Crypto* crypto = nullptr;
  HttpClient* http = nullptr;
  Device* device = nullptr;
};

}  // namespace engine
