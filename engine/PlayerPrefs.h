#pragma once
// The key/value preference store: integers, floats and texts by key, kept in an SQLite database in
// the persistent data folder. Writes land in memory at once and are committed on Save, every few
// seconds by the frame loop, when the game goes to the background and when it quits.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Numbers are read by views: settings are asked on every hit, and a key longer than a
    // string's own room would cost a heap block each time as a std::string.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Engine side. A damaged database is moved aside (logged) and a fresh one made. One that
    // cannot be written (a read-only file or folder) is kept and its values read, one that cannot
    // be read is kept; either way, as with a folder that cannot be written, the store stays in
    // memory only for the run (one line with the system's reason).
    static void Open(const std::filesystem::path& file);
    static void Close();
    static void Tick(double realtime);  // commits pending writes every kCommitInterval seconds
    static bool HasPendingWrites();
    static bool persistent();           // false when running in memory only
    static constexpr double kCommitInterval = 3.0;
};

}  // namespace engine
