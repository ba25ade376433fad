#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value store. It lives in memory, so that it may be read and written in every frame, and reaches its encrypted
// file shortly after a change, on pause and at quit. A key holds one type, and read as another gives the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Starts the write now. The frame doesn't wait for the disk.
  static void Save();
};

}  // namespace engine
